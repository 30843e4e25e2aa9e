#include "bridge/WholeNumbers.h"

#include "platform/Format.h"

#include <charconv>
#include <limits>
#include <stdexcept>
#include <type_traits>

namespace tl
{

namespace
{

bool SkipPrefix(std::string_view& text, std::initializer_list<std::string_view> prefixes)
{
    for (const std::string_view prefix : prefixes)
    {
        if (text.starts_with(prefix.front()) && text.starts_with(prefix)) // the first test spares a call
        {
            text.remove_prefix(prefix.size());
            return true;
        }
    }
    return false;
}

template <class Unsigned>
std::optional<Unsigned> ParseDigits(std::string_view digits, int base)
{
    Unsigned value = 0;
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, base);
    if (error != std::errc{} || stop != end)
        return std::nullopt;
    return value;
}

template <class Signed>
std::optional<Signed> Parse(std::string_view text)
{
    using Unsigned = std::make_unsigned_t<Signed>;

    while (text.starts_with(' '))
        text.remove_prefix(1);
    const bool negative = text.starts_with('-');
    SkipPrefix(text, {"-", "+"});
    const bool hexadecimal = SkipPrefix(text, {"$", "x", "X", "0x", "0X"});

    const auto magnitude = ParseDigits<Unsigned>(text, hexadecimal ? 16 : 10);
    const Unsigned largestDecimal = Unsigned{std::numeric_limits<Signed>::max()} + negative;
    if (!magnitude || (!hexadecimal && *magnitude > largestDecimal))
        return std::nullopt;
    return static_cast<Signed>(negative ? 0 - *magnitude : *magnitude);
}

} // namespace

std::optional<std::int32_t> ParseWholeNumber(std::string_view text)
{
    return Parse<std::int32_t>(text);
}

std::optional<std::int64_t> ParseWholeNumber64(std::string_view text)
{
    return Parse<std::int64_t>(text);
}

std::optional<std::int32_t> ParseHexDigits(std::string_view digits)
{
    return ParseDigits<std::uint32_t>(digits, 16);
}

std::int32_t HexToInt(std::string_view digits)
{
    const auto value = ParseHexDigits(digits);
    if (!value)
        throw std::runtime_error(Format("'%s' is not a valid integer value", Concat('$', digits)));
    return *value;
}

} // namespace tl
