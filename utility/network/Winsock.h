#pragma once

#include "platform/Handles.h"
#include "platform/Modules.h"
#include "utility/Resources.h"

#include <winsock2.h>

#include <stdexcept>

namespace tl
{

// Winsock is usable for as long as the result lives.
[[nodiscard]] inline auto StartWinsock()
{
    WSADATA data;
    if (WSAStartup(MAKEWORD(2, 0), &data) != 0)
        throw std::runtime_error(LoadText(SWinSockStartupError));
    return ScopeExit([] { WSACleanup(); });
}

} // namespace tl
