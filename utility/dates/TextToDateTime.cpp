#include "bridge/TextRules.h"
#include "utility/dates/DateLocale.h"
#include "utility/dates/DatePattern.h"
#include "utility/dates/DateTimeText.h"
#include "utility/dates/PatternReader.h"

namespace tl
{

namespace
{

enum class DateOrder
{
    MonthDayYear,
    DayMonthYear,
    YearMonthDay,
};

DateOrder OrderOf(std::string_view pattern)
{
    for (const char letter : UpperAscii(pattern))
    {
        if (letter == 'D')
            return DateOrder::DayMonthYear;
        if (letter == 'E' || letter == 'Y')
            return DateOrder::YearMonthDay;
        if (letter == 'M')
            break;
    }
    return DateOrder::MonthDayYear;
}

std::optional<DateTime> ScanDate(Scanner& scanner)
{
    const char separator = UserDateLocale.DateSeparator;
    const auto first = scanner.ReadNumber();
    const auto second = first && scanner.Skip(separator) ? scanner.ReadNumber() : std::nullopt;
    if (!second)
        return std::nullopt;

    const DateOrder order = OrderOf(UserDateLocale.ShortDatePattern);
    DateTimeFields date{.Month = first->Value, .Day = second->Value};
    if (order == DateOrder::DayMonthYear)
        std::swap(date.Month, date.Day);

    if (!scanner.Skip(separator))
        date.Year = CurrentYear();
    else if (const auto third = scanner.ReadNumber(); !third)
        return std::nullopt;
    else if (order == DateOrder::YearMonthDay)
        date = {.Year = FullYear(*first), .Month = second->Value, .Day = third->Value};
    else
        date.Year = FullYear(*third);

    scanner.Skip(separator);
    return EncodeDateTime(date);
}

// The hour at which the marked half of the day starts.
std::optional<int> ScanHalfOfDay(Scanner& scanner)
{
    if (scanner.SkipWord(UserDateLocale.AmDesignator) || scanner.SkipWord("AM"))
        return 0;
    if (scanner.SkipWord(UserDateLocale.PmDesignator) || scanner.SkipWord("PM"))
        return 12;
    return std::nullopt;
}

// The digits after the decimal separator count milliseconds: ".5" is 5 of them.
std::optional<DateTime> ScanTime(Scanner& scanner, DateTime date)
{
    DateTimeFields fields = DecodeDateTime(date);
    const auto read = [&](int& field) {
        const auto digits = scanner.ReadNumber();
        field = digits ? digits->Value : -1; // no field takes -1
        return digits.has_value();
    };

    auto half = ScanHalfOfDay(scanner);
    const char separator = UserDateLocale.TimeSeparator;
    if (read(fields.Hour) && scanner.Skip(separator) && read(fields.Minute) && scanner.Skip(separator) &&
        read(fields.Second) && scanner.Skip(UserDateLocale.DecimalSeparator))
        read(fields.Millisecond);

    if (!half)
        half = ScanHalfOfDay(scanner);
    if (half && (fields.Hour < 1 || fields.Hour > 12))
        return std::nullopt;
    if (half)
        fields.Hour = fields.Hour % 12 + *half;
    scanner.SkipBlanks();
    return EncodeDateTime(fields);
}

// Whatever follows a date and a time is ignored.
std::optional<DateTime> WithTimeAfter(Scanner scanner, DateTime date)
{
    scanner.SkipBlanks();
    return scanner.AtEnd() ? date : ScanTime(scanner, date);
}

// Numbers between the region's separators, or a time alone.
std::optional<DateTime> ReadNumbers(std::string_view text)
{
    Scanner scanner(text);
    const auto date = ScanDate(scanner);
    if (const auto value = date ? WithTimeAfter(scanner, *date) : std::nullopt)
        return value;

    scanner = Scanner(text);
    const auto time = ScanTime(scanner, ZeroDateTime);
    return scanner.AtEnd() ? time : std::nullopt;
}

// Nothing, too, for a text that could be two different moments.
std::optional<DateTime> ReadByPattern(std::string_view text, std::string_view pattern)
{
    std::optional<DateTime> found;
    for (const PatternMatch& match : MatchPattern(text, pattern))
    {
        const auto value = WithTimeAfter(match.Rest, match.Value);
        if (value && found && value != found)
            return std::nullopt;
        found = value ? value : found;
    }
    return found;
}

} // namespace

// Publications rely on how numbers are read, so that comes first even where the region's pattern says otherwise.
std::optional<DateTime> TextToDateTime(std::string_view text)
{
    if (const auto value = ReadNumbers(text))
        return value;
    if (const auto value = ReadByPattern(text, UserDateLocale.ShortDatePattern))
        return value;
    return ReadByPattern(text, NeutralPattern);
}

} // namespace tl
