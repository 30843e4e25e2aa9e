#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace tl
{

struct Font
{
    LOGFONTW Shape;
    COLORREF Color;
};

// "Arial|12|255,0,0|Bold+Italic". With fewer than three fields it is the system's dialog font at 8 points; the style
// counts only when it is the fourth and last.
[[nodiscard]] Font TextToFont(std::string_view text);

[[nodiscard]] int PointSize(const LOGFONTW& shape);
[[nodiscard]] std::string FontStyleToText(const LOGFONTW& shape);
[[nodiscard]] std::string CharsetToText(BYTE charset);

} // namespace tl
