#pragma once

#include <array>
#include <string>

namespace tl
{

struct DateLocale
{
    char DateSeparator;
    char TimeSeparator;
    char DecimalSeparator;
    std::string ShortDatePattern;
    std::string LongDatePattern;
    std::string ShortTimePattern;
    std::string LongTimePattern;
    std::string LongTimePattern24; // on the 24-hour clock, whichever the region has
    std::string AmDesignator;
    std::string PmDesignator;
    std::array<std::string, 12> ShortMonthNames;
    std::array<std::string, 12> LongMonthNames;
    std::array<std::string, 7> ShortDayNames; // Monday first
    std::array<std::string, 7> LongDayNames;
};

// Read once, at load, so that a date written early in a run can still be read late in it.
extern const DateLocale UserDateLocale;

} // namespace tl
