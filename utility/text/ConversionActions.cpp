#include "platform/CodePage.h"
#include "platform/Format.h"
#include "utility/Actions.h"
#include "utility/common/Random.h"

namespace tl
{

namespace
{

// Whole bytes, from the first that is not 0. Zero keeps all four.
std::string IntToBin(std::uint32_t value)
{
    int bits = 32;
    while (value != 0 && value >> (bits - 8) == 0)
        bits -= 8;

    std::string digits;
    while (bits-- > 0)
        digits += value >> bits & 1 ? '1' : '0';
    return digits;
}

// Every character but "1" is a zero, and the 33rd place from the end counts like the last.
std::int32_t BinToInt(std::string_view digits)
{
    std::uint32_t value = 0;
    for (std::size_t place = 0; place < digits.size(); ++place)
    {
        if (digits[digits.size() - 1 - place] == '1')
            value += 1u << place % 32;
    }
    return value;
}

struct RomanSymbol
{
    std::string_view Letters;
    int Value;
};

constexpr RomanSymbol RomanSymbols[] = {{"M", 1000}, {"CM", 900}, {"D", 500}, {"CD", 400}, {"C", 100},
                                        {"XC", 90},  {"L", 50},   {"XL", 40}, {"X", 10},   {"IX", 9},
                                        {"V", 5},    {"IV", 4},   {"I", 1}};

std::string DecimalToRoman(std::int32_t number)
{
    std::string numeral;
    for (const auto& [letters, value] : RomanSymbols)
    {
        for (; number >= value; number -= value)
            numeral += letters;
    }
    return numeral;
}

// 0 for anything but one Roman letter.
int RomanLetterValue(std::string_view letter)
{
    const auto symbol = std::ranges::find(RomanSymbols, letter, &RomanSymbol::Letters);
    return symbol == std::end(RomanSymbols) ? 0 : symbol->Value;
}

// The numeral's form is not checked: IIII is 4 and IC is 99.
std::int32_t RomanToDecimal(std::string_view text)
{
    const std::string upper = UpperAscii(text);
    const std::string_view numeral = upper;
    const bool negative = numeral.starts_with('-');

    std::uint32_t sum = 0;
    for (std::size_t position = negative; position < numeral.size();)
    {
        const int value = RomanLetterValue(numeral.substr(position, 1));
        if (value == 0)
            return 0;
        const int next = RomanLetterValue(numeral.substr(position + 1, 1));
        sum += next > value ? next - value : value;
        position += next > value ? 2 : 1;
    }
    return negative ? 0 - sum : sum;
}

bool ConvertNumber(const Action& action, Number number, Variable result, auto convert)
{
    const auto value = ParseWholeNumber(number);
    if (!value)
        return action.FailWithInvalidArguments(result);
    result.Set(convert(*value));
    return true;
}

} // namespace

bool AnsiToUtf8ActionExec(const Action&, Text text, Variable result)
{
    result.Set(AnsiToUtf8(text));
    return true;
}

bool Utf8ToAnsiActionExec(const Action&, Text text, Variable result)
{
    result.Set(Utf8ToAnsi(text));
    return true;
}

bool DecimalToBinActionExec(const Action& action, Number number, Variable result)
{
    return ConvertNumber(action, number, result, IntToBin);
}

bool BinToDecimalActionExec(const Action&, Text digits, Variable result)
{
    result.SetNumber(BinToInt(digits));
    return true;
}

bool DecimalToHexActionExec(const Action& action, Number number, Variable result)
{
    return ConvertNumber(action, number, result, [](std::int32_t value) { return ToHex(value); });
}

bool HexToDecimalActionExec(const Action&, Text digits, Variable result)
{
    result.SetNumber(HexToInt(digits.substr(0, 255)));
    return true;
}

bool DecimalToRomanActionExec(const Action& action, Number number, Variable result)
{
    return ConvertNumber(action, number, result, DecimalToRoman);
}

bool RomanToDecimalActionExec(const Action&, Text numeral, Variable result)
{
    result.SetNumber(RomanToDecimal(numeral));
    return true;
}

bool RandomNumberActionExec(const Action& action, Number fromText, Number toText, Variable result)
{
    const auto from = ParseWholeNumber64(fromText);
    const auto to = ParseWholeNumber64(toText);
    if (!from || !to)
        return action.FailWithInvalidArguments(result);

    // The larger bound is never drawn.
    const std::uint64_t low = std::min(*from, *to);
    const std::uint64_t high = std::max(*from, *to);
    RandomizeFromClock();
    result.SetNumber(low + RandomBelow64(high - low));
    return true;
}

} // namespace tl
