#include "utility/dates/Calendar.h"

#include <algorithm>
#include <stdexcept>

namespace tl
{

using namespace std::chrono;

namespace
{

constexpr int FirstYear = 1;
constexpr int LastYear = 9999;

constexpr local_days DateOf(int y, int m, int d)
{
    return local_days(year(y) / m / d);
}

constexpr bool Within(auto value, auto low, auto high)
{
    return value >= low && value <= high;
}

[[noreturn]] void ThrowDateOutOfRange()
{
    throw std::runtime_error("Invalid argument to date encode");
}

} // namespace

bool IsValidDate(int y, int m, int d)
{
    return Within(y, FirstYear, LastYear) && Within(m, 1, 12) && Within(d, 1, DaysInAMonth(y, m));
}

bool IsValidTime(int hour, int minute, int second, int millisecond)
{
    if (hour == 24)
        return minute == 0 && second == 0 && millisecond == 0;
    return Within(hour, 0, 23) && Within(minute, 0, 59) && Within(second, 0, 59) && Within(millisecond, 0, 999);
}

std::optional<DateTime> EncodeDateTime(const DateTimeFields& fields)
{
    const auto [y, m, d, hour, minute, second, millisecond] = fields;
    if (!IsValidDate(y, m, d) || !IsValidTime(hour, minute, second, millisecond) || hour == 24)
        return std::nullopt;
    return DateOf(y, m, d) + hours(hour) + minutes(minute) + seconds(second) + milliseconds(millisecond);
}

DateTimeFields DecodeDateTime(DateTime value)
{
    const local_days midnight = floor<days>(value);
    const year_month_day date(midnight);
    const int time = (value - midnight).count();
    return {.Year = static_cast<int>(date.year()),
            .Month = static_cast<int>(static_cast<unsigned>(date.month())),
            .Day = static_cast<int>(static_cast<unsigned>(date.day())),
            .Hour = time / 3'600'000,
            .Minute = time / 60'000 % 60,
            .Second = time / 1000 % 60,
            .Millisecond = time % 1000};
}

int DaysInAMonth(int y, int m)
{
    return static_cast<unsigned>((year(y) / m / last).day());
}

int DayOfTheWeek(DateTime value)
{
    return weekday(floor<days>(value)).iso_encoding();
}

int WeekOfTheYear(DateTime value)
{
    // A week belongs to the year of its Thursday.
    const local_days thursday = floor<days>(value) + days(4 - DayOfTheWeek(value));
    return (thursday - DateOf(DecodeDateTime(thursday).Year, 1, 1)) / weeks(1) + 1;
}

int WeeksInAYear(int y)
{
    return WeekOfTheYear(DateOf(y, 12, 28)); // always in the last week
}

DateTime AddDays(DateTime value, std::int64_t count)
{
    const DateTime shifted = value + count * milliseconds(days(1));
    if (shifted < DateOf(FirstYear, 1, 1) || shifted >= DateOf(LastYear + 1, 1, 1))
        ThrowDateOutOfRange();
    return shifted;
}

DateTime AddMonths(DateTime value, std::int64_t count)
{
    DateTimeFields fields = DecodeDateTime(value);
    const std::int64_t monthsSinceYearZero = fields.Year * 12 + (fields.Month - 1) + count;
    if (!Within(monthsSinceYearZero / 12, FirstYear, LastYear))
        ThrowDateOutOfRange();
    fields.Year = monthsSinceYearZero / 12;
    fields.Month = monthsSinceYearZero % 12 + 1;
    fields.Day = std::min(fields.Day, DaysInAMonth(fields.Year, fields.Month));
    return *EncodeDateTime(fields);
}

} // namespace tl
