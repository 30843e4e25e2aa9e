#include "tests/support/PluginTest.h"

#include <chrono>

namespace tl
{

namespace
{

class DateTest : public PluginTest
{
public:
    // "2020-1-2 15:4:0.0", or "no" for a text that is refused.
    std::string Read(const std::string& text)
    {
        const std::string trace = Run("tlDecodeDateTime", {text, "y", "m", "d", "h", "n", "s", "z"});
        if (trace == InvalidArguments("tlDecodeDateTime"))
            return "no";
        CHECK(trace.ends_with("; R=True"));
        return ExpandBrackets("[y]-[m]-[d] [h]:[n]:[s].[z]",
                              [&](const std::string& name) { return GetVariable(name); });
    }
};

int CurrentYear()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    return now.wYear;
}

} // namespace

TEST_CASE_FIXTURE(DateTest, "reading date-time texts")
{
    const std::pair<const char*, const char*> cases[] = {
        {"1/2/2020", "2020-1-2 0:0:0.0"},
        {" 1 / 2 / 2020/ ", "2020-1-2 0:0:0.0"},
        {"1/2/005", "5-1-2 0:0:0.0"},
        {"1/2/2020 3:04 pm", "2020-1-2 15:4:0.0"},
        {"1/2/2020 PM 3", "2020-1-2 15:0:0.0"},
        {"1/2/2020 3:04:05.5", "2020-1-2 3:4:5.5"},
        {"1/2/2020 10:00 xyz", "2020-1-2 10:0:0.0"},
        {"1/2/20207", "2020-1-2 7:0:0.0"},
        {"10:30 ", "1899-12-30 10:30:0.0"},
        {"12:00 AM", "1899-12-30 0:0:0.0"},
        {"12:00 PM", "1899-12-30 12:0:0.0"},
        {"12/29/1899 6:00", "1899-12-29 6:0:0.0"},
    };
    for (const auto& [text, fields] : cases)
        CHECK_MESSAGE(Read(text) == fields, std::string(text));
    for (const char* text : {"", "10:30 xyz", "1/2/2020x", "13:00 PM", "0:00 AM", "24:00", "1:60", "1:", "1:2:3.",
                             "1/2/", "2/30/2020", "1/1/0000", "13/1/2020"})
        CHECK_MESSAGE(Read(text) == "no", std::string(text));

    const int year = CurrentYear();
    CHECK(Read("1/2") == Format("%d-1-2 0:0:0.0", year));
    for (const int edge : {year - 50, year + 49})
        CHECK(Read(Format("1/2/%d", edge % 100)) == Format("%d-1-2 0:0:0.0", edge));
}

TEST_CASE_FIXTURE(PluginTest, "building and testing dates")
{
    const std::string invalidDate = Reported("The provide arguments conform an invalid date");
    CheckCases({
        {"tlEncodeDateTime", {2020, 1, 2, 15, 4, 5, 6}, "R=1/2/2020 3:04:05 PM"},
        {"tlEncodeDateTime", {5, 1, 2, 0, 0, 0, 500}, "R=1/2/0005"},
        {"tlEncodeDateTime", {2021, 2, 29, 0, 0, 0, 0}, invalidDate},
        {"tlEncodeDateTime", {67536, 2, 1, 0, 0, 0, 0}, invalidDate},
        {"tlEncodeDateTime", {2020, "x", 1, 0, 0, 0, 0}, InvalidArguments("tlEncodeDateTime")},
        {"tlEncodeDateTime", {2020, 1, 2, 24, 0, 0, 0}, Raised("''2020/1/2 24:0:0.0'' is not a valid date and time")},
        {"tlIsValidDate", {2000, 2, 29}, "R=True"},
        {"tlIsValidDate", {1900, 2, 29}, "R=False"},
        {"tlIsValidDate", {67536, 2, 29}, "R=False"},
        {"tlIsValidDate", {2000, 258, 1}, "R=False"},
        {"tlIsValidDate", {2000, 2, ""}, InvalidArguments("tlIsValidDate")},
        {"tlIsValidTime", {24, 0, 0}, "R=True"},
        {"tlIsValidTime", {24, 0, 1}, "R=False"},
        {"tlIsValidTime", {65536, 0, 0}, "R=False"},
        {"tlIsValidTime", {1, -1, 0}, "R=False"},
        {"tlIsValidTime", {"", 0, 0}, InvalidArguments("tlIsValidTime")},
        {"tlDaysInAMonth", {2020, 13}, InvalidArguments("tlDaysInAMonth")},
        {"tlWeeksInAYear", {10000}, InvalidArguments("tlWeeksInAYear")},
        {"tlWeekOfTheYear", {"x"}, InvalidArguments("tlWeekOfTheYear")},
        {"tlWeekOfTheYear", {"1/1/1800 23:00"}, "R=1"},
    });
}

TEST_CASE_FIXTURE(PluginTest, "shifting dates")
{
    const std::string outOfRange = Raised("Invalid argument to date encode");
    CheckCases({
        {"tlIncrementDate", {"1/31/2020 3:00", "months", 1}, "R=2/29/2020 3:00:00 AM"},
        {"tlIncrementDate", {"1/31/2020", "months", -1}, "R=12/31/2019"},
        {"tlIncrementDate", {"2/29/2020", "years", 1}, "R=2/28/2021"},
        {"tlIncrementDate", {"12/25/2020", "weeks", 2}, "R=1/8/2021"},
        {"tlIncrementDate", {"12/30/1899 6:00", "days", -1}, "R=12/29/1899 6:00:00 AM"},
        {"tlIncrementDate", {"12/30/9999 23:59", "days", 1}, "R=12/31/9999 11:59:00 PM"},
        {"tlIncrementDate", {"12/31/9999", "days", 1}, outOfRange},
        {"tlIncrementDate", {"1/1/0001 23:00", "days", -1}, outOfRange},
        {"tlIncrementDate", {"1/1/0001", "months", -1}, outOfRange},
        {"tlIncrementDate", {"1/1/2020", "weeks", INT_MIN}, outOfRange},
        {"tlIncrementDate", {"1/1/2020", "years", 1 << 30}, outOfRange},
        {"tlIncrementDate", {"1/1/2020", "Months", 1}, InvalidArguments("tlIncrementDate")},
    });
}

TEST_CASE_FIXTURE(PluginTest, "comparing and measuring dates")
{
    CheckCases({
        {"tlCompareDatetime", {"1/2/2020", "1/2/2020 0:00"}, "R=EqualsValue"},
        {"tlCompareDatetime", {"1/2/2020 0:0:0.1", "1/2/2020"}, "R=GreaterThanValue"},
        {"tlCompareDatetime", {"1/2/1800 2:00", "1/2/1800 3:00"}, "R=LessThanValue"},
        {"tlCompareDatetime", {"1/2/1800", "x"}, InvalidArguments("tlCompareDatetime")},
        {"tlDateTimeInRange", {"1/1/2020", "1/1/2020", "1/3/2020", "1"}, "R=True"},
        {"tlDateTimeInRange", {"1/3/2020", "1/1/2020", "1/3/2020", "0"}, "R=False"},
        {"tlDateTimeInRange", {"1/1/1800 2:00", "1/1/1800 1:00", "1/1/1800 3:00", "0"}, "R=True"},
        {"tlDateTimeInRange", {"1/2/2020", "1/3/2020", "1/1/2020", "1"}, InvalidArguments("tlDateTimeInRange")},
        {"tlYearsBetween", {"1/1/2001", "1/1/2002 5:59"}, "R=0"},
        {"tlYearsBetween", {"1/1/2002 6:00", "1/1/2001"}, "R=1"},
        {"tlMonthsBetween", {"1/1/2001", "1/31/2001 10:29"}, "R=0"},
        {"tlMonthsBetween", {"1/1/2001", "1/31/2001 10:30"}, "R=1"},
        {"tlWeeksBetween", {"1/1/2020", "1/21/2020"}, "R=2"},
        {"tlDaysBetween", {"1/1/2020 23:00", "1/2/2020 01:00"}, "R=0"},
        {"tlDaysBetween", {"1/1/2020", ""}, InvalidArguments("tlDaysBetween")},
        {"tlHoursBetween", {"1/1/2020 2:00", "1/1/2020 3:00"}, "R=1"},
        {"tlMinutesBetween", {"12/29/1899 23:59", "0:01"}, "R=2"},
        {"tlSecondsBetween", {"1:00:01", "1:01:00"}, "R=59"},
        {"tlMillisecondsBetween", {"1/1/0001", "12/31/9999 23:59:59.999"}, "R=315537897599999"},
        {"tlDaysBetweenEx", {"1/9/2021", "1/18/2021"}, "R0=2; R1=1; R2=1; R3=1; R4=1; R5=2; R6=2"},
        {"tlDaysBetweenEx", {"1/4/2021 12:00", "1/6/2021 11:00"}, "R0=1; R1=1; R2=0; R3=0; R4=0; R5=0; R6=0"},
        {"tlDaysBetweenEx",
         {"1/4/2021", "1/04/2021"},
         Reported(R"(The now date "1/4/2021" must be less than "1/04/2021")")},
    });
}

// Walks day by day with counters of its own: a week starts on Monday, and the one with 4 January in it is week 1.
TEST_CASE_FIXTURE(PluginTest, "the calendar from the year 1 to 9999")
{
    using namespace std::chrono;
    Tracing = false;
    std::string firstMistake;
    const auto expect = [&](const char* action, std::vector<Param> params, int number) {
        if (ResultOf(action, params) != ToDecimal(number) && firstMistake.empty())
            firstMistake = Format("%s of %s is not %d", action, *params[0].Text, number);
    };

    int week = 0, dayOfWeek = 1, elapsed = 0;
    for (sys_days today = 1y / 1 / 1; today <= sys_days(9999y / 12 / 31); today += days(1))
    {
        const year_month_day date(today);
        const int y = int(date.year()), m = unsigned(date.month()), d = unsigned(date.day());
        if (dayOfWeek == 1)
            week = (m == 12 && d >= 29) || (m == 1 && d <= 4) ? 1 : week + 1;

        if ((m == 1 && d == 1) || (m == 12 && d == 31) || elapsed % 499 == 0)
        {
            const std::string text = Format("%d/%d/%s", m, d, ToDecimal(y, 4));
            expect("tlDayOfTheWeek", {text}, dayOfWeek);
            expect("tlWeekOfTheYear", {text}, week);
            expect("tlDaysBetween", {text, "1/1/0001"}, elapsed);
        }
        if (m == 12 && d == 28)
            expect("tlWeeksInAYear", {y}, week);
        if ((m == 2 || y == 2000) && date.day() == (date.year() / m / last).day())
            expect("tlDaysInAMonth", {y, m}, d);

        dayOfWeek = dayOfWeek % 7 + 1;
        ++elapsed;
    }
    CHECK(firstMistake == "");
}

} // namespace tl
