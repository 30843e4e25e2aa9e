#pragma once

#include "platform/ZStringView.h"

#include <cstdint>

namespace tl
{

// One ICMP echo. The round trip in milliseconds, or -1 when the reply reports a failure. Raises when the host is
// unknown or no reply comes.
[[nodiscard]] std::int32_t PingHost(ZStringView host, std::int32_t timeout);

struct TWakeOnLan
{
    // Broadcasts the packet that wakes the adapter "00-1A-2B-3C-4D-5E"; any character may part the pairs.
    static void WakeUp(std::string_view macText, std::uint16_t port);
};

} // namespace tl
