#pragma once

#include "platform/ZStringView.h"

#include <cstdint>

namespace tl
{

// One ICMP echo. The round trip in milliseconds, or -1 when the reply reports a failure. Raises when the host is
// unknown or no reply comes.
[[nodiscard]] std::int32_t PingHost(ZStringView host, std::int32_t timeout);

} // namespace tl
