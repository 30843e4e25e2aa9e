#pragma once

#include "platform/CodePage.h"

#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>

namespace tl
{

// Calls `fill(buffer, capacity)` with a growing buffer until the text fits. `fill` answers as GetFullPathName and
// its kin do: the length of the text, at least the capacity when it did not fit, 0 when it failed.
template <class Char = char, class Fill>
[[nodiscard]] std::optional<std::basic_string<Char>> ReadGrowing(Fill&& fill)
{
    std::basic_string<Char> text(MAX_PATH, Char{});
    for (;;)
    {
        const std::size_t length = fill(text.data(), static_cast<DWORD>(text.size()));
        if (length == 0)
            return std::nullopt;
        if (length < text.size())
        {
            text.resize(length);
            return text;
        }
        text.resize(std::max(length + 1, text.size() * 2));
    }
}

// Copies as much of `text` as fits into a fixed field of a Win32 record.
template <std::size_t Size>
void CopyToField(wchar_t (&field)[Size], std::string_view text)
{
    field[AnsiToWide(text).copy(field, Size - 1)] = L'\0';
}

// The text of a fixed field, which lacks its zero when it is full.
template <std::size_t Size>
[[nodiscard]] std::string FieldText(const wchar_t (&field)[Size])
{
    return WideToAnsi({field, std::find(field, field + Size, L'\0')});
}

} // namespace tl
