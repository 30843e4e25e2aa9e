// Runs in a day-first locale with a decimal comma.

#include "tests/support/PluginTest.h"

namespace tl
{

TEST_CASE_FIXTURE(PluginTest, "dates and sizes in German")
{
    REQUIRE(GetUserDefaultLCID() == 0x407);
    MakeFile("file");
    CheckCases({
        {"tlEncodeDateTime", {2020, 1, 2, 15, 4, 5, 0}, "R=2.1.2020 15:04:05"},
        {"tlIncrementDate", {"31.1.2020 3:04 PM", "months", 1}, "R=29.2.2020 15:04:00"},
        {"tlMillisecondsBetween", {"1:00:00", "1:00:00,25"}, "R=25"},
        {"tlDaysBetween", {"1.2.", "1.3."}, InvalidArguments("tlDaysBetween")},
        {"tlDaysBetween", {"1.7", "3.7"}, "R=2"},
        {"tlDayOfTheWeek", {"1/4/2021"}, InvalidArguments("tlDayOfTheWeek")},
        {"tlFormatBytesSize", {1536}, "R=1,5 KB"},
        {"tlSetFileDate", {"file", "", "", "5.3.2021"}, "R=True"},
    });
    Run("tlGetFileDate", {"file", "dddddd d/m"});
    CHECK(GetVariable("R1") == "Freitag, 5. M\xE4rz 2021 5.3");
}

} // namespace tl
