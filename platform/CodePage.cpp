#include "platform/CodePage.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace tl
{

namespace
{

std::wstring ToWide(UINT codePage, DWORD flags, std::string_view text)
{
    std::wstring wide(MultiByteToWideChar(codePage, flags, text.data(), text.size(), nullptr, 0), L'\0');
    if (!wide.empty())
        MultiByteToWideChar(codePage, flags, text.data(), text.size(), wide.data(), wide.size());
    return wide;
}

std::string FromWide(UINT codePage, DWORD flags, std::wstring_view wide)
{
    const auto convert = [&](char* buffer, int capacity) {
        return WideCharToMultiByte(codePage, flags, wide.data(), wide.size(), buffer, capacity, nullptr, nullptr);
    };
    std::string text(convert(nullptr, 0), '\0');
    if (!text.empty())
        convert(text.data(), text.size());
    return text;
}

bool IsLeadByte(char byte)
{
    static const auto leadBytes = [] {
        std::array<bool, 256> table{};
        for (unsigned value = 0x80; value < table.size(); ++value)
            table[value] = IsDBCSLeadByte(value);
        return table;
    }();
    return leadBytes[static_cast<BYTE>(byte)];
}

bool CompareEqual(DWORD flags, std::string_view a, std::string_view b)
{
    return a == b || CompareStringA(LOCALE_USER_DEFAULT, flags, a.data(), a.size(), b.data(), b.size()) == CSTR_EQUAL;
}

} // namespace

std::wstring AnsiToWide(std::string_view text)
{
    return ToWide(CP_ACP, 0, text);
}

std::string WideToAnsi(std::wstring_view text)
{
    if (GetACP() == CP_UTF8) // lacks nothing, and takes no flags
        return FromWide(CP_UTF8, 0, text);

    // Each half of a surrogate pair would become a "?" of its own.
    std::wstring units;
    units.reserve(text.size());
    for (std::size_t index = 0; index < text.size(); ++index)
    {
        if (index == 0 || !IS_SURROGATE_PAIR(text[index - 1], text[index]))
            units += text[index];
    }
    return FromWide(CP_ACP, WC_NO_BEST_FIT_CHARS, units);
}

bool IsAscii(std::string_view text)
{
    std::uint32_t allBits = 0;
    for (std::uint32_t word; text.size() >= sizeof word; text.remove_prefix(sizeof word))
    {
        std::memcpy(&word, text.data(), sizeof word);
        allBits |= word;
    }
    for (const char byte : text)
        allBits |= byte;
    return (allBits & 0x80808080) == 0;
}

std::string AnsiToUtf8(std::string_view text)
{
    return FromWide(CP_UTF8, 0, AnsiToWide(text));
}

std::string Utf8ToAnsi(std::string_view utf8)
{
    return WideToAnsi(ToWide(CP_UTF8, MB_ERR_INVALID_CHARS, utf8));
}

std::string_view CharacterAt(std::string_view text, std::size_t position)
{
    return text.substr(position, IsLeadByte(text[position]) ? 2 : 1);
}

std::size_t NextCharacterStart(std::string_view text, std::size_t position, std::size_t from)
{
    while (from < position)
        from += CharacterAt(text, from).size();
    return from;
}

bool EndsInHalfCharacter(std::string_view text)
{
    // Only the last run of bytes that could lead a character matters, and those pair off from its start.
    return (std::find_if_not(text.rbegin(), text.rend(), IsLeadByte) - text.rbegin()) % 2 == 1;
}

std::size_t FindLastCharacter(std::string_view text, std::string_view anyOf)
{
    std::size_t found = text.npos;
    for (std::size_t position = 0; position < text.size(); position += CharacterAt(text, position).size())
    {
        if (anyOf.find(text[position]) != anyOf.npos)
            found = position;
    }
    return found;
}

bool EqualByLocale(std::string_view a, std::string_view b)
{
    return CompareEqual(0, a, b);
}

bool EqualByLocaleIgnoringCase(std::string_view a, std::string_view b)
{
    return CompareEqual(NORM_IGNORECASE, a, b);
}

std::string UpperByLocale(std::string_view text)
{
    std::string upper(text);
    CharUpperBuffA(upper.data(), upper.size());
    return upper;
}

} // namespace tl
