#pragma once

#include <chrono>
#include <optional>

namespace tl
{

// Local time in whole milliseconds, along one straight line through the proleptic Gregorian calendar.
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

// Where a time without a date falls. As a file time it means "none".
inline constexpr DateTime ZeroDateTime = std::chrono::local_days(std::chrono::year(1899) / 12 / 30);

struct DateTimeFields
{
    int Year = 0;
    int Month = 0;
    int Day = 0;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    int Millisecond = 0;
};

[[nodiscard]] bool IsValidDate(int year, int month, int day); // in the years 1 to 9999

// True for 24:00:00.000 too, which is no time of day.
[[nodiscard]] bool IsValidTime(int hour, int minute, int second, int millisecond);

[[nodiscard]] std::optional<DateTime> EncodeDateTime(const DateTimeFields& fields);
[[nodiscard]] DateTimeFields DecodeDateTime(DateTime value);

[[nodiscard]] int DaysInAMonth(int year, int month);

// By ISO 8601: Monday is 1, and week 1 holds the year's first Thursday.
[[nodiscard]] int DayOfTheWeek(DateTime value);
[[nodiscard]] int WeekOfTheYear(DateTime value);
[[nodiscard]] int WeeksInAYear(int year);

// These raise when the result lies outside the years 1 to 9999. A month that is too short ends on its last day.
[[nodiscard]] DateTime AddDays(DateTime value, std::int64_t count);
[[nodiscard]] DateTime AddMonths(DateTime value, std::int64_t count);

} // namespace tl
