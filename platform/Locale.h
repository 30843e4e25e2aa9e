#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace tl
{

// One setting of a locale, or `fallback` when it cannot be read.
[[nodiscard]] std::string LocaleText(LCID locale, LCTYPE item, std::string_view fallback);

// The same for a separator: its first character.
[[nodiscard]] char LocaleCharacter(LCID locale, LCTYPE item, char fallback);

} // namespace tl
