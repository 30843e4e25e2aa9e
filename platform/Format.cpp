#include "platform/Format.h"

namespace tl
{

namespace
{

std::string ToDigits(std::uint64_t value, unsigned base, std::size_t minimumDigits)
{
    std::string reversed;
    for (; value != 0 || reversed.size() < minimumDigits; value /= base)
        reversed += "0123456789ABCDEF"[value % base];
    return {reversed.rbegin(), reversed.rend()};
}

} // namespace

std::string ToDecimal(std::int64_t value, std::size_t minimumDigits)
{
    const auto bits = static_cast<std::uint64_t>(value);
    return value < 0 ? '-' + ToDigits(0 - bits, 10, minimumDigits) : ToDigits(bits, 10, minimumDigits);
}

std::string ToHex(std::uint32_t value, std::size_t minimumDigits)
{
    return ToDigits(value, 16, minimumDigits);
}

std::string FormatTexts(std::string_view pattern, std::initializer_list<std::string_view> texts)
{
    std::string result;
    for (const std::string_view text : texts)
    {
        const auto place = pattern.find('%');
        if (place == pattern.npos)
            break;
        result.append(pattern, 0, place).append(text);
        pattern = pattern.substr(place + 2);
    }
    result += pattern;
    return result;
}

} // namespace tl
