#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace tl
{

// The host writes a colour as "255,128,0"; the hexadecimal form of the same is "FF8000".

// Black unless there are three components. They are not range-checked: 300,0,0 spills into green.
[[nodiscard]] COLORREF RgbTextToColor(std::string_view text);
[[nodiscard]] std::string ColorToRgbText(COLORREF color);

[[nodiscard]] std::string RgbTextToHex(std::string_view text);

// Black unless there are six characters after an optional "#"; raises when they are not hexadecimal.
[[nodiscard]] std::string HexToRgbText(std::string_view text);

} // namespace tl
