#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tl
{

using TArrayStrings = std::vector<std::string>;

// Trimming takes off spaces and control characters.
[[nodiscard]] std::string_view TrimLeft(std::string_view text);
[[nodiscard]] std::string_view TrimRight(std::string_view text);
[[nodiscard]] std::string_view Trim(std::string_view text);
[[nodiscard]] bool IsBlank(std::string_view text);

// Only the letters a to z change.
[[nodiscard]] std::string UpperAscii(std::string_view text);

// True for "1", "True" and "Checked" in any case; the text is not trimmed.
[[nodiscard]] bool TextToBoolean(std::string_view text);

// Always one piece more than there are delimiters. An empty delimiter never occurs.
[[nodiscard]] TArrayStrings SplitText(std::string_view delimiter, std::string_view text);

// Lines end at CR LF, CR or LF; a final break adds no line; a zero byte ends the text.
[[nodiscard]] std::vector<std::string_view> SplitLines(std::string_view text);

// Writes each of `characters` as the host's scripts do, by its code: [#13].
[[nodiscard]] std::string ToHostNotation(std::string_view text, std::string_view characters);

} // namespace tl
