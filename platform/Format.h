#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tl
{

[[nodiscard]] std::string ToDecimal(std::int64_t value, std::size_t minimumDigits = 1);
[[nodiscard]] std::string ToHex(std::uint32_t value, std::size_t minimumDigits = 1); // upper case

[[nodiscard]] std::string FormatTexts(std::string_view pattern, std::initializer_list<std::string_view> texts);

// Fills each %s or %d of the pattern with the next argument: a text, or a whole number in decimal.
template <class... Arguments>
[[nodiscard]] std::string Format(std::string_view pattern, const Arguments&... arguments)
{
    const auto asText = []<class Argument>(const Argument& argument) {
        if constexpr (std::integral<Argument>)
            return ToDecimal(argument);
        else
            return std::string_view(argument);
    };
    return FormatTexts(pattern, {asText(arguments)...});
}

template <class... Texts>
[[nodiscard]] std::string Concat(const Texts&... texts)
{
    std::string joined;
    ((joined += texts), ...);
    return joined;
}

} // namespace tl
