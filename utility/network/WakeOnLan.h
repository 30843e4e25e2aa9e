#pragma once

#include <cstdint>
#include <string_view>

namespace tl
{

struct TWakeOnLan
{
    // Broadcasts the packet that wakes the adapter "00-1A-2B-3C-4D-5E"; any character may part the pairs.
    static void WakeUp(std::string_view macText, std::uint16_t port);
};

} // namespace tl
