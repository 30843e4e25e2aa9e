#pragma once

#include <string>
#include <string_view>

namespace tl
{

// Texts are in the system's ANSI code page unless their type or name says otherwise.

[[nodiscard]] std::wstring AnsiToWide(std::string_view text);

// A character that the code page lacks becomes "?". The system's own narrowing picks a look-alike, so that a
// full-width backslash becomes a real one: read every name from outside with a W function, and narrow it here.
[[nodiscard]] std::string WideToAnsi(std::wstring_view text);

// Such a text is the same in every code page and in UTF-8.
[[nodiscard]] bool IsAscii(std::string_view text);

[[nodiscard]] std::string AnsiToUtf8(std::string_view text);

// Narrows as WideToAnsi does; malformed UTF-8 gives the empty text.
[[nodiscard]] std::string Utf8ToAnsi(std::string_view utf8);

// The character that starts at `position`: one byte, or a lead byte with its trail byte.
[[nodiscard]] std::string_view CharacterAt(std::string_view text, std::size_t position);

// Calls `visit` with each such character in turn.
void ForEachCharacter(std::string_view text, auto visit)
{
    while (!text.empty())
    {
        const std::string_view character = CharacterAt(text, 0);
        visit(character);
        text.remove_prefix(character.size());
    }
}

// The start of the first character at or after `position`; `from` is a known start at or before it.
[[nodiscard]] std::size_t NextCharacterStart(std::string_view text, std::size_t position, std::size_t from = 0);

// True when the last byte is a lead byte without its trail byte. The system may drop it, and so find another name.
[[nodiscard]] bool EndsInHalfCharacter(std::string_view text);

// Like find_last_of, but a trail byte never matches.
[[nodiscard]] std::size_t FindLastCharacter(std::string_view text, std::string_view anyOf);

// These follow the user's locale.
[[nodiscard]] bool EqualByLocale(std::string_view a, std::string_view b);
[[nodiscard]] bool EqualByLocaleIgnoringCase(std::string_view a, std::string_view b);
[[nodiscard]] std::string UpperByLocale(std::string_view text);

} // namespace tl
