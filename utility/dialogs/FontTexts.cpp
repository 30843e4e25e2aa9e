#include "utility/dialogs/FontTexts.h"

#include "bridge/TextRules.h"
#include "bridge/WholeNumbers.h"
#include "platform/Buffers.h"
#include "platform/DeviceContexts.h"
#include "platform/Format.h"
#include "utility/colors/ColorTexts.h"
#include "utility/common/NamedValues.h"

namespace tl
{

namespace
{

constexpr int PointsPerInch = 72;

constexpr NamedValue Charsets[] = {
    {"ANSI_CHARSET", ANSI_CHARSET},
    {"SYMBOL_CHARSET", SYMBOL_CHARSET},
    {"SHIFTJIS_CHARSET", SHIFTJIS_CHARSET},
    {"HANGEUL_CHARSET", HANGEUL_CHARSET},
    {"JOHAB_CHARSET", JOHAB_CHARSET},
    {"GB2312_CHARSET", GB2312_CHARSET},
    {"CHINESEBIG5_CHARSET", CHINESEBIG5_CHARSET},
    {"GREEK_CHARSET", GREEK_CHARSET},
    {"TURKISH_CHARSET", TURKISH_CHARSET},
    {"VIETNAMESE_CHARSET", VIETNAMESE_CHARSET},
    {"HEBREW_CHARSET", HEBREW_CHARSET},
    {"ARABIC_CHARSET", ARABIC_CHARSET},
    {"RUSSIAN_CHARSET", RUSSIAN_CHARSET},
    {"THAI_CHARSET", THAI_CHARSET},
    {"EASTEUROPE_CHARSET", EASTEUROPE_CHARSET},
    {"OEM_CHARSET", OEM_CHARSET},
};

int PixelsPerInch()
{
    return GetDeviceCaps(WindowDC(GetDC(nullptr)).Get(), LOGPIXELSY);
}

std::string DialogFontFace()
{
    // The shorter record is the one that every version of Windows takes.
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = offsetof(NONCLIENTMETRICSW, iPaddedBorderWidth);
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0);
    return FieldText(metrics.lfMessageFont.lfFaceName);
}

void TextToFontStyle(std::string_view text, LOGFONTW& shape)
{
    const auto has = [&](std::string_view word) { return text.find(word) != text.npos; };
    shape.lfWeight = has("Bold") ? FW_BOLD : FW_NORMAL;
    shape.lfItalic = has("Italic");
    shape.lfUnderline = has("Underline");
    shape.lfStrikeOut = has("Strikeout");
}

} // namespace

Font TextToFont(std::string_view text)
{
    const TArrayStrings fields = SplitText("|", text);
    const bool given = fields.size() >= 3;
    const int points = given ? ParseWholeNumber(fields[1]).value_or(10) : 8;

    Font font{.Shape = {}, .Color = given ? RgbTextToColor(fields[2]) : GetSysColor(COLOR_WINDOWTEXT)};
    CopyToField(font.Shape.lfFaceName, given ? fields[0] : DialogFontFace());
    font.Shape.lfHeight = MulDiv(points, -PixelsPerInch(), PointsPerInch);
    font.Shape.lfCharSet = DEFAULT_CHARSET;
    TextToFontStyle(fields.size() == 4 ? fields[3] : "", font.Shape);
    return font;
}

int PointSize(const LOGFONTW& shape)
{
    return MulDiv(shape.lfHeight, -PointsPerInch, PixelsPerInch());
}

std::string FontStyleToText(const LOGFONTW& shape)
{
    const std::string words = Concat(shape.lfWeight >= FW_BOLD ? "+Bold" : "", shape.lfItalic ? "+Italic" : "",
                                     shape.lfUnderline ? "+Underline" : "", shape.lfStrikeOut ? "+Strikeout" : "");
    return words.empty() ? words : words.substr(1);
}

std::string CharsetToText(BYTE charset)
{
    return std::string(NameOf(charset, Charsets).value_or("DEFAULT_CHARSET"));
}

} // namespace tl
