#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tl
{

// Byte by byte. Only letters, digits, "-", "." and "_" stay as they are.
[[nodiscard]] std::string UrlEncode(std::string_view text);

// "+" stays a plus. A bad percent sequence anywhere gives the empty text.
[[nodiscard]] std::string UrlDecode(std::string_view text);

// RFC 4648, in one line.
[[nodiscard]] std::string Base64Encode(std::string_view bytes);

// A last group of fewer than four characters is ignored. Nothing for a character outside the alphabet, a line break
// included, or for "=" before the end.
[[nodiscard]] std::optional<std::string> Base64Decode(std::string_view text);

} // namespace tl
