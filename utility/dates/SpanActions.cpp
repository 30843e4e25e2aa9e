#include "platform/Format.h"
#include "platform/Modules.h"
#include "utility/Actions.h"
#include "utility/Resources.h"
#include "utility/dates/DateTimeText.h"

namespace tl
{

using namespace std::chrono_literals;

namespace
{

constexpr std::chrono::milliseconds Day = 24h;
constexpr std::chrono::milliseconds AverageYear = Day * 1461 / 4; // 365.25 days

bool WriteSpan(const Action& action, Text firstText, Text secondText, std::chrono::milliseconds unit, Variable result)
{
    const auto first = TextToDateTime(firstText);
    const auto second = TextToDateTime(secondText);
    if (!first || !second)
        return action.FailWithInvalidArguments(result);
    result.SetNumber(abs(*first - *second) / unit);
    return true;
}

// Mondays first. The days counted are `start` and each whole day after it that does not pass `end`.
TArrayStrings CountWeekDays(DateTime start, DateTime end)
{
    const int dayCount = (end - start) / Day + 1;
    TArrayStrings counts;
    for (int weekDay = 1; weekDay <= 7; ++weekDay)
    {
        const int daysUntilFirst = (weekDay - DayOfTheWeek(start) + 7) % 7;
        counts.push_back(ToDecimal(dayCount / 7 + (daysUntilFirst < dayCount % 7)));
    }
    return counts;
}

} // namespace

bool YearsBetweenActionExec(const Action& action, Text first, Text second, Variable result)
{
    return WriteSpan(action, first, second, AverageYear, result);
}

bool MonthsBetweenActionExec(const Action& action, Text first, Text second, Variable result)
{
    return WriteSpan(action, first, second, AverageYear / 12, result);
}

bool WeeksBetweenActionExec(const Action& action, Text first, Text second, Variable result)
{
    return WriteSpan(action, first, second, 7 * Day, result);
}

bool DaysBetweenActionExec(const Action& action, Text first, Text second, Variable result)
{
    return WriteSpan(action, first, second, Day, result);
}

bool HoursBetweenActionExec(const Action& action, Text first, Text second, Variable result)
{
    return WriteSpan(action, first, second, 1h, result);
}

bool MinutesBetweenActionExec(const Action& action, Text first, Text second, Variable result)
{
    return WriteSpan(action, first, second, 1min, result);
}

bool SecondsBetweenActionExec(const Action& action, Text first, Text second, Variable result)
{
    return WriteSpan(action, first, second, 1s, result);
}

bool MillisecondsBetweenActionExec(const Action& action, Text first, Text second, Variable result)
{
    return WriteSpan(action, first, second, 1ms, result);
}

bool DaysBetweenExActionExec(const Action& action, Text startText, Text endText, Variable result)
{
    const auto start = TextToDateTime(startText);
    const auto end = TextToDateTime(endText);
    if (!start || !end)
        return action.FailWithInvalidArguments(result);
    if (*start >= *end)
        return Fail(Format(LoadText(SDateNotEarlier), startText, endText), result);
    result.SetList(CountWeekDays(*start, *end));
    return true;
}

} // namespace tl
