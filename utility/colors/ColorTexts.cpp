#include "utility/colors/ColorTexts.h"

#include "bridge/TextRules.h"
#include "bridge/WholeNumbers.h"
#include "platform/Format.h"

namespace tl
{

COLORREF RgbTextToColor(std::string_view text)
{
    const TArrayStrings components = SplitText(",", Trim(text));
    if (components.size() != 3)
        return 0;
    const auto component = [&](int index) -> COLORREF { return ParseWholeNumber(components[index]).value_or(0); };
    return component(0) + (component(1) << 8) + (component(2) << 16);
}

std::string ColorToRgbText(COLORREF color)
{
    return Format("%d,%d,%d", GetRValue(color), GetGValue(color), GetBValue(color));
}

std::string RgbTextToHex(std::string_view text)
{
    const COLORREF color = RgbTextToColor(text);
    return Concat(ToHex(GetRValue(color), 2), ToHex(GetGValue(color), 2), ToHex(GetBValue(color), 2));
}

std::string HexToRgbText(std::string_view text)
{
    text = Trim(text);
    if (text.starts_with('#'))
        text.remove_prefix(1);

    COLORREF color = 0;
    for (int index = 0; index < 3 && text.size() == 6; ++index)
        color |= HexToInt(text.substr(2 * index, 2)) << 8 * index;
    return ColorToRgbText(color);
}

} // namespace tl
