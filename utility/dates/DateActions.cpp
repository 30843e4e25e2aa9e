#include "platform/Format.h"
#include "platform/Modules.h"
#include "utility/Actions.h"
#include "utility/Resources.h"
#include "utility/dates/DateLocale.h"
#include "utility/dates/DateTimeText.h"

#include <tuple>

namespace tl
{

namespace
{

std::runtime_error CannotEncode(const DateTimeFields& fields)
{
    const auto [year, month, day, hour, minute, second, millisecond] = fields;
    const std::string date{UserDateLocale.DateSeparator};
    const std::string time{UserDateLocale.TimeSeparator};
    const std::string decimal{UserDateLocale.DecimalSeparator};
    const std::string text = Format("%d%s%d%s%d %d%s%d%s%d%s%d", year, date, month, date, day, hour, time, minute, time,
                                    second, decimal, millisecond);
    return std::runtime_error(Format("''%s'' is not a valid date and time", text));
}

bool IsIncrementUnit(std::string_view unit)
{
    return unit == "days" || unit == "weeks" || unit == "months" || unit == "years";
}

DateTime Increment(DateTime value, std::string_view unit, std::int64_t amount)
{
    if (unit == "days" || unit == "weeks")
        return AddDays(value, unit == "weeks" ? 7 * amount : amount);
    return AddMonths(value, unit == "years" ? 12 * amount : amount);
}

bool DateTimeInRange(bool inclusive, DateTime value, DateTime start, DateTime end)
{
    return inclusive ? start <= value && value <= end : start < value && value < end;
}

bool WriteNumberOfDate(const Action& action, Text text, Variable result, int (*number)(DateTime))
{
    const auto value = TextToDateTime(text);
    if (!value)
        return action.FailWithInvalidArguments(result);
    result.SetNumber(number(*value));
    return true;
}

} // namespace

bool EncodeDateTimeActionExec(const Action& action, Number yearText, Number monthText, Number dayText, Number hourText,
                              Number minuteText, Number secondText, Number millisecondText, Variable result)
{
    const auto numbers =
        ParseWholeNumbers(yearText, monthText, dayText, hourText, minuteText, secondText, millisecondText);
    if (!numbers)
        return action.FailWithInvalidArguments(result);
    const auto [year, month, day, hour, minute, second, millisecond] = *numbers;
    if (!IsValidDate(year, month, day) || !IsValidTime(hour, minute, second, millisecond))
        return Fail(LoadText(SInvalidDate), result);

    const DateTimeFields fields{year, month, day, hour, minute, second, millisecond};
    const auto value = EncodeDateTime(fields);
    if (!value)
        throw CannotEncode(fields); // 24:00
    result.Set(DateTimeToText(*value));
    return true;
}

bool DecodeDateTimeActionExec(const Action& action, Text text, Variable year, Variable month, Variable day,
                              Variable hour, Variable minute, Variable second, Variable millisecond, Variable result)
{
    const auto value = TextToDateTime(text);
    if (!value)
        return action.FailWithInvalidArguments(result);

    const DateTimeFields fields = DecodeDateTime(*value);
    year.SetNumber(fields.Year);
    month.SetNumber(fields.Month);
    day.SetNumber(fields.Day);
    hour.SetNumber(fields.Hour);
    minute.SetNumber(fields.Minute);
    second.SetNumber(fields.Second);
    millisecond.SetNumber(fields.Millisecond);
    return Conclude(true, result);
}

bool IsValidDateActionExec(const Action& action, Number year, Number month, Number day, Variable result)
{
    const auto numbers = ParseWholeNumbers(year, month, day);
    if (!numbers)
        return action.FailWithInvalidArguments(result);
    result.SetBoolean(std::apply(IsValidDate, *numbers));
    return true;
}

bool IsValidTimeActionExec(const Action& action, Number hour, Number minute, Number second, Variable result)
{
    const auto numbers = ParseWholeNumbers(hour, minute, second, "0");
    if (!numbers)
        return action.FailWithInvalidArguments(result);
    result.SetBoolean(std::apply(IsValidTime, *numbers));
    return true;
}

bool IncrementDateActionExec(const Action& action, Text text, Text unit, Number amountText, Variable result)
{
    const auto value = TextToDateTime(text);
    const auto amount = ParseWholeNumber(amountText);
    if (!value || !amount || !IsIncrementUnit(unit))
        return action.FailWithInvalidArguments(result);
    result.Set(DateTimeToText(Increment(*value, unit, *amount)));
    return true;
}

bool CompareDatetimeActionExec(const Action& action, Text firstText, Text secondText, Variable result)
{
    const auto first = TextToDateTime(firstText);
    const auto second = TextToDateTime(secondText);
    if (!first || !second)
        return action.FailWithInvalidArguments(result);
    result.Set(*first < *second ? "LessThanValue" : *first > *second ? "GreaterThanValue" : "EqualsValue");
    return true;
}

bool WeeksInAYearActionExec(const Action& action, Number yearText, Variable result)
{
    const int year = ParseWholeNumber(yearText).value_or(0);
    if (!IsValidDate(year, 1, 1))
        return action.FailWithInvalidArguments(result);
    result.SetNumber(WeeksInAYear(year));
    return true;
}

bool WeekOfTheYearActionExec(const Action& action, Text text, Variable result)
{
    return WriteNumberOfDate(action, text, result, WeekOfTheYear);
}

bool DayOfTheWeekActionExec(const Action& action, Text text, Variable result)
{
    return WriteNumberOfDate(action, text, result, DayOfTheWeek);
}

bool DaysInAMonthActionExec(const Action& action, Number yearText, Number monthText, Variable result)
{
    const int year = ParseWholeNumber(yearText).value_or(0);
    const int month = ParseWholeNumber(monthText).value_or(0);
    if (!IsValidDate(year, month, 1))
        return action.FailWithInvalidArguments(result);
    result.SetNumber(DaysInAMonth(year, month));
    return true;
}

bool DateTimeInRangeActionExec(const Action& action, Text valueText, Text startText, Text endText, Text inclusive,
                               Variable result)
{
    const auto value = TextToDateTime(valueText);
    const auto start = TextToDateTime(startText);
    const auto end = TextToDateTime(endText);
    if (!value || !start || !end || *start > *end)
        return action.FailWithInvalidArguments(result);
    result.SetBoolean(DateTimeInRange(TextToBoolean(inclusive), *value, *start, *end));
    return true;
}

} // namespace tl
