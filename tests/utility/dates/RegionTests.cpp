// Changes the user's regional settings, which Wine then keeps for the rest of the process.

#include "platform/Locale.h"
#include "tests/support/PluginTest.h"

#include <map>

namespace tl
{

namespace
{

class RegionTest : public PluginTest
{
public:
    using Settings = std::map<LCTYPE, std::string>;

    RegionTest()
    {
        for (const LCTYPE item : {LOCALE_SSHORTDATE, LOCALE_STIMEFORMAT, LOCALE_S1159, LOCALE_S2359})
            original_[item] = LocaleText(LOCALE_USER_DEFAULT, item, "");
    }

    ~RegionTest() override { Choose({}); }

    // Loads the libraries anew, with these settings in place of the American ones.
    void Choose(Settings settings)
    {
        settings.insert(original_.begin(), original_.end());
        for (const auto& [item, text] : settings)
            CHECK(SetLocaleInfoA(LOCALE_USER_DEFAULT, item, text.c_str()));
        Reload();
    }

    // "2021 1 4 15 4 5", or "no" for a text that is refused.
    std::string Read(const std::string& text)
    {
        if (!Exec("tlDecodeDateTime", {text.c_str(), "y", "m", "d", "h", "n", "s", "z", "R"}))
            return "no";
        return ExpandBrackets("[y] [m] [d] [h] [n] [s]", [&](const std::string& name) { return GetVariable(name); });
    }

    // The text of a moment, which must read back as that moment.
    std::string Write(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
    {
        const std::string text = ResultOf("tlEncodeDateTime", {year, month, day, hour, minute, second, 0});
        CHECK_MESSAGE(Read(text) == Format("%d %d %d %d %d %d", year, month, day, hour, minute, second), text);
        return text;
    }

private:
    Settings original_;
};

} // namespace

TEST_CASE_FIXTURE(RegionTest, "a date keeps the region's form unless that would lose its century")
{
    // The pattern, 4 January 2021, and 25 November 1960.
    const std::array<std::string, 3> cases[] = {
        {"M/d/yy", "1/4/21", "11/25/1960"},
        {"dd-MMM-yy", "04-Jan-21", "25-Nov-1960"},
        {"ddd M/d/yyyy", "Mon 1/4/2021", "Fri 11/25/1960"},
        {"dddd, d MMMM yy", "Monday, 4 January 21", "Friday, 25 November 1960"},
        {"yyyyMMdd", "20210104", "19601125"},
        {"yyMMdd", "210104", "19601125"},
        {"ddMMyy", "040121", "25111960"},
        {"d M yy", "4 1 21", "25 11 1960"},
        {"d.M.yyyy 'g.'", "4.1.2021 g.", "25.11.1960 g."},
        {"dd.MM yy", "04.01 2021", "25.11 1960"},            // "04.01 21" is 21 o'clock
        {"yyyy/dd/MM", "2021-01-04T00:00:00", "1960/25/11"}, // "2021/04/01" is 1 April
    };
    for (const auto& [pattern, recent, old] : cases)
    {
        INFO(pattern);
        Choose({{LOCALE_SSHORTDATE, pattern}});
        CHECK(Write(2021, 1, 4) == recent);
        CHECK(Write(1960, 11, 25) == old);
        CHECK(Write(1960, 11, 25, 15, 4, 5) == old + " 3:04:05 PM");
        Write(1, 1, 1, 0, 0, 1);
    }
}

TEST_CASE_FIXTURE(RegionTest, "a time keeps the region's clock unless that would lose the half of the day")
{
    Choose({{LOCALE_S1159, ""}, {LOCALE_S2359, ""}});
    CHECK(Write(2021, 1, 4, 3, 4, 5) == "1/4/2021 3:04:05 ");
    CHECK(Write(2021, 1, 4, 15, 4, 5) == "1/4/2021 15:04:05");
    CHECK(Write(2021, 1, 4, 0, 4, 5) == "1/4/2021 0:04:05");

    Choose({{LOCALE_SSHORTDATE, "M/d/yy"}, {LOCALE_S1159, "m"}, {LOCALE_S2359, "mm"}});
    CHECK(Write(2021, 1, 4, 15, 4, 5) == "1/4/21 15:04:05");
    CHECK(Write(1960, 1, 4, 15, 4, 5) == "1/4/1960 15:04:05");
}

TEST_CASE_FIXTURE(RegionTest, "what the region's pattern lets in, and what it does not")
{
    const std::array<std::string, 3> cases[] = {
        {"dd-MMM-yy", " 4-JAN-2021 15:04", "2021 1 4 15 4 0"},
        {"dd-MMM-yy", "4-1-21", "2021 1 4 0 0 0"},
        {"dd-MMM-yy", "30-Feb-21", "no"},
        {"dd-MMM-yy", "04-Jan-21x", "no"},
        {"ddd M/d/yyyy", "1/4/2021", "2021 4 1 0 0 0"}, // numbers alone go by the pattern's first letter
        {"ddd M/d/yyyy", "Tue 1/4/2021", "no"},
        {"yyyyMMdd", "2021014", "no"},
        {"yyyyMMdd", "202101045", "no"},
        {"yyyyMd", "2021131", "2021 1 31 0 0 0"},
        {"yyyyMd", "2021111", "no"}, // January or November
    };
    for (const auto& [pattern, text, moment] : cases)
    {
        INFO(Concat(pattern, ": ", text));
        Choose({{LOCALE_SSHORTDATE, pattern}});
        CHECK(Read(text) == moment);
    }
}

} // namespace tl
