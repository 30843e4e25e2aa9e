#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tl
{

// The rule for every number that a script passes: spaces, at most one sign, then decimal digits, or hexadecimal ones
// after $, x or 0x, and nothing more. A hexadecimal number may use every bit, the sign bit included.
[[nodiscard]] std::optional<std::int32_t> ParseWholeNumber(std::string_view text);
[[nodiscard]] std::optional<std::int64_t> ParseWholeNumber64(std::string_view text);

// All of them, or nothing.
template <class... Texts>
[[nodiscard]] std::optional<std::array<std::int32_t, sizeof...(Texts)>> ParseWholeNumbers(const Texts&... texts)
{
    const auto join = [](const auto&... numbers) {
        return (numbers && ...) ? std::optional(std::array{*numbers...}) : std::nullopt;
    };
    return join(ParseWholeNumber(texts)...);
}

// Hexadecimal digits and nothing else.
[[nodiscard]] std::optional<std::int32_t> ParseHexDigits(std::string_view digits);

// The same, raising the conversion failure.
[[nodiscard]] std::int32_t HexToInt(std::string_view digits);

} // namespace tl
