#pragma once

#include "bridge/WholeNumbers.h"

#include <windows.h>

namespace tl
{

// Scripts hold a handle as an unsigned 32-bit number.

[[nodiscard]] inline std::uint32_t WindowHandleToNumber(HWND window)
{
    return reinterpret_cast<std::uintptr_t>(window);
}

[[nodiscard]] inline std::optional<HWND> ParseWindowHandle(std::string_view text)
{
    if (const auto number = ParseWholeNumber(text))
        return reinterpret_cast<HWND>(*number);
    if (const auto number = ParseWholeNumber64(text); number && *number >= 0 && *number <= UINT32_MAX)
        return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(*number));
    return std::nullopt;
}

} // namespace tl
