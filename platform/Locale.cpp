#include "platform/Locale.h"

namespace tl
{

std::string LocaleText(LCID locale, LCTYPE item, std::string_view fallback)
{
    char text[256];
    return std::string(GetLocaleInfoA(locale, item, text, sizeof text) > 0 ? text : fallback);
}

char LocaleCharacter(LCID locale, LCTYPE item, char fallback)
{
    const std::string text = LocaleText(locale, item, "");
    return text.empty() ? fallback : text.front();
}

} // namespace tl
