#include "bridge/TextRules.h"
#include "platform/CodePage.h"
#include "utility/dates/DateLocale.h"
#include "utility/dates/DateTimeText.h"

#include <windows.h>

namespace tl
{

namespace
{

class Scanner
{
public:
    struct Digits
    {
        int Value = 0;
        int Count = 0;
    };

    explicit Scanner(std::string_view text) : rest_(text) {}

    [[nodiscard]] bool AtEnd() const { return rest_.empty(); }

    void SkipBlanks()
    {
        while (rest_.starts_with(' '))
            rest_.remove_prefix(1);
    }

    // Stops once the value has reached 1000, so 12345 is 1234 with a 5 left over.
    std::optional<Digits> ReadNumber()
    {
        SkipBlanks();
        Digits digits;
        for (; !AtEnd() && rest_[0] >= '0' && rest_[0] <= '9' && digits.Value < 1000; rest_.remove_prefix(1))
            digits = {digits.Value * 10 + (rest_[0] - '0'), digits.Count + 1};
        return digits.Count > 0 ? std::optional(digits) : std::nullopt;
    }

    bool Skip(char separator)
    {
        SkipBlanks();
        const bool found = rest_.starts_with(separator);
        rest_.remove_prefix(found);
        return found;
    }

    bool SkipWord(std::string_view word)
    {
        SkipBlanks();
        if (word.empty() || word.size() > rest_.size() ||
            !EqualByLocaleIgnoringCase(rest_.substr(0, word.size()), word))
            return false;
        rest_.remove_prefix(word.size());
        return true;
    }

private:
    std::string_view rest_;
};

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

int CurrentYear()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    return now.wYear;
}

// A year of one or two digits falls in the century that starts 50 years ago.
int FullYear(Scanner::Digits digits)
{
    if (digits.Count > 2)
        return digits.Value;
    const int windowStart = CurrentYear() - 50;
    const int year = windowStart / 100 * 100 + digits.Value;
    return year < windowStart ? year + 100 : year;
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
    scanner.SkipBlanks();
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

} // namespace

std::optional<DateTime> TextToDateTime(std::string_view text)
{
    Scanner scanner(text);
    if (const auto date = ScanDate(scanner))
    {
        // Whatever follows a date and a time is ignored.
        if (const auto value = scanner.AtEnd() ? date : ScanTime(scanner, *date))
            return value;
    }

    scanner = Scanner(text);
    const auto time = ScanTime(scanner, ZeroDateTime);
    return scanner.AtEnd() ? time : std::nullopt;
}

} // namespace tl
