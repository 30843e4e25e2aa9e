#include "utility/dates/DateLocale.h"

#include "platform/Format.h"
#include "platform/Locale.h"

namespace tl
{

namespace
{

constexpr std::string_view EnglishMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                              "July",    "August",   "September", "October", "November", "December"};
constexpr std::string_view EnglishDays[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                            "Friday", "Saturday", "Sunday"};

bool IsSet(LCID locale, LCTYPE item)
{
    return LocaleText(locale, item, "0") != "0";
}

std::string TimePattern24(LCID locale, std::string_view afterHour)
{
    return Concat(IsSet(locale, LOCALE_ITLZERO) ? "hh" : "h", afterHour);
}

std::string TimePattern(LCID locale, std::string_view afterHour)
{
    const std::string time = TimePattern24(locale, afterHour);
    if (IsSet(locale, LOCALE_ITIME))
        return time;
    return IsSet(locale, LOCALE_ITIMEMARKPOSN) ? "AMPM " + time : time + " AMPM";
}

template <std::size_t Count>
std::array<std::string, Count> Names(LCID locale, LCTYPE firstItem, const std::string_view (&english)[Count],
                                     std::size_t englishLength = std::string_view::npos)
{
    std::array<std::string, Count> names;
    for (std::size_t index = 0; index < Count; ++index)
        names[index] = LocaleText(locale, firstItem + index, english[index].substr(0, englishLength));
    return names;
}

DateLocale ReadDateLocale(LCID locale)
{
    return {
        .DateSeparator = LocaleCharacter(locale, LOCALE_SDATE, '/'),
        .TimeSeparator = LocaleCharacter(locale, LOCALE_STIME, ':'),
        .DecimalSeparator = LocaleCharacter(locale, LOCALE_SDECIMAL, '.'),
        .ShortDatePattern = LocaleText(locale, LOCALE_SSHORTDATE, "m/d/yy"),
        .LongDatePattern = LocaleText(locale, LOCALE_SLONGDATE, "mmmm d, yyyy"),
        .ShortTimePattern = TimePattern(locale, ":mm"),
        .LongTimePattern = TimePattern(locale, ":mm:ss"),
        .LongTimePattern24 = TimePattern24(locale, ":mm:ss"),
        .AmDesignator = LocaleText(locale, LOCALE_S1159, "am"),
        .PmDesignator = LocaleText(locale, LOCALE_S2359, "pm"),
        .ShortMonthNames = Names(locale, LOCALE_SABBREVMONTHNAME1, EnglishMonths, 3),
        .LongMonthNames = Names(locale, LOCALE_SMONTHNAME1, EnglishMonths),
        .ShortDayNames = Names(locale, LOCALE_SABBREVDAYNAME1, EnglishDays, 3),
        .LongDayNames = Names(locale, LOCALE_SDAYNAME1, EnglishDays),
    };
}

} // namespace

const DateLocale UserDateLocale = ReadDateLocale(GetThreadLocale());

} // namespace tl
