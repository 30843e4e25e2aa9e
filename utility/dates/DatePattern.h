#pragma once

#include <string_view>
#include <vector>

namespace tl
{

// One piece of a pattern: a run of one letter, a marker for the half of the day, a separator, or plain text.
struct Token
{
    static constexpr char Plain = '\0';
    static constexpr char Marker = '*';

    char Kind; // one of the above, "/", ":", or the letter in upper case
    std::string_view Text;
};

// An "m" or "mm" right after an hour comes as "N", the minutes.
[[nodiscard]] std::vector<Token> SplitPattern(std::string_view pattern);

// ISO 8601, for the moments that a region has no way to write so that they read back.
inline constexpr std::string_view NeutralPattern = "yyyy-mm-dd'T'hh':'nn':'ss";

} // namespace tl
