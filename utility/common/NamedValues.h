#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace tl
{

// A word that scripts use for a Win32 value.
struct NamedValue
{
    std::string_view Name;
    std::uint32_t Value;
};

// The flags whose names occur anywhere in `options`, in exactly that case; what stands between them is ignored.
[[nodiscard]] inline std::uint32_t FlagsNamedIn(std::string_view options, std::span<const NamedValue> table)
{
    std::uint32_t flags = 0;
    for (const auto& [name, value] : table)
    {
        if (options.find(name) != options.npos)
            flags |= value;
    }
    return flags;
}

[[nodiscard]] inline std::optional<std::uint32_t> ValueNamed(std::string_view name, std::span<const NamedValue> table)
{
    const auto row = std::ranges::find(table, name, &NamedValue::Name);
    return row == table.end() ? std::nullopt : std::optional(row->Value);
}

[[nodiscard]] inline std::optional<std::string_view> NameOf(std::uint32_t value, std::span<const NamedValue> table)
{
    const auto row = std::ranges::find(table, value, &NamedValue::Value);
    return row == table.end() ? std::nullopt : std::optional(row->Name);
}

} // namespace tl
