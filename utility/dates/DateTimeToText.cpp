#include "bridge/TextRules.h"
#include "platform/CodePage.h"
#include "platform/Format.h"
#include "utility/dates/DateLocale.h"
#include "utility/dates/DateTimeText.h"

#include <algorithm>
#include <vector>

namespace tl
{

namespace
{

constexpr std::size_t LongestResult = 256;

// One piece of a pattern: a run of one letter, a marker for the half of the day, a separator, or plain text.
struct Token
{
    static constexpr char Plain = '\0';
    static constexpr char Marker = '*';

    char Kind; // one of the above, "/", ":", or the letter in upper case
    std::string_view Text;
};

Token TakeToken(std::string_view& pattern)
{
    const auto take = [&](char kind, std::size_t length) {
        const Token token{kind, pattern.substr(0, length)};
        pattern.remove_prefix(token.Text.size());
        return token;
    };

    const char first = pattern.front();
    if (first == '"' || first == '\'')
    {
        pattern.remove_prefix(1);
        const Token quoted = take(Token::Plain, pattern.find(first));
        take(Token::Plain, 1);
        return quoted;
    }

    const std::string start = UpperAscii(pattern.substr(0, 5));
    for (const std::string_view marker : {"AM/PM", "A/P", "AMPM"})
    {
        if (start.starts_with(marker))
            return take(Token::Marker, marker.size());
    }
    if (start[0] >= 'A' && start[0] <= 'Z')
        return take(start[0], pattern.find_first_not_of(first));
    if (first == '/' || first == ':')
        return take(first, 1);
    return take(Token::Plain, CharacterAt(pattern, 0).size());
}

// True when a marker comes before any other "a" and before the next hour.
bool MarkerFollows(std::string_view pattern)
{
    while (!pattern.empty())
    {
        const char kind = TakeToken(pattern).Kind;
        if (kind == Token::Marker || kind == 'A' || kind == 'H')
            return kind == Token::Marker;
    }
    return false;
}

class PatternWriter
{
public:
    PatternWriter(DateTime value, bool inserted) : value_(value), fields_(DecodeDateTime(value)), inserted_(inserted) {}

    std::string Write(std::string_view pattern)
    {
        std::string text;
        while (!pattern.empty() && text.size() < LongestResult)
        {
            const Token token = TakeToken(pattern);
            text += TextFor(token, pattern);
            markerSeen_ |= token.Kind == Token::Marker;
            if (token.Kind != Token::Plain && token.Kind != '/' && token.Kind != ':')
                afterHour_ = token.Kind == 'H';
        }
        return text.substr(0, LongestResult);
    }

private:
    std::string TextFor(const Token& token, std::string_view rest) const
    {
        const DateLocale& locale = UserDateLocale;
        const std::size_t count = token.Text.size();
        const auto number = [&](int value) { return ToDecimal(value, std::min<std::size_t>(count, 2)); };

        switch (token.Kind)
        {
        case 'A':
            return count >= 3 ? DayName(count > 3) : std::string(token.Text);
        case 'C':
            return GeneralForm();
        case 'D':
            if (count >= 5)
                return Insert(count == 5 ? locale.ShortDatePattern : locale.LongDatePattern);
            return count >= 3 ? DayName(count == 4) : number(fields_.Day);
        case 'H':
            return number(markerSeen_ || MarkerFollows(rest) ? (fields_.Hour + 11) % 12 + 1 : fields_.Hour);
        case 'M':
            if (count >= 3)
                return (count == 3 ? locale.ShortMonthNames : locale.LongMonthNames)[fields_.Month - 1];
            return number(afterHour_ ? fields_.Minute : fields_.Month);
        case 'N':
            return number(fields_.Minute);
        case 'S':
            return number(fields_.Second);
        case 'T':
            return Insert(count == 1 ? locale.ShortTimePattern : locale.LongTimePattern);
        case 'Y':
            return count <= 2 ? ToDecimal(fields_.Year % 100, 2) : ToDecimal(fields_.Year, 4);
        case 'Z':
            return ToDecimal(fields_.Millisecond, std::min<std::size_t>(count, 3));
        case '/':
            return {locale.DateSeparator};
        case ':':
            return {locale.TimeSeparator};
        case Token::Marker:
            return HalfOfDay(token.Text);
        default:
            return std::string(token.Text);
        }
    }

    // A pattern of the locale. The ones that it names in turn give nothing.
    std::string Insert(std::string_view pattern) const
    {
        return inserted_ ? "" : PatternWriter(value_, true).Write(pattern);
    }

    std::string GeneralForm() const
    {
        const std::string date = Insert(UserDateLocale.ShortDatePattern);
        const bool hasTime = fields_.Hour != 0 || fields_.Minute != 0 || fields_.Second != 0;
        return hasTime && !inserted_ ? Concat(date, ' ', Insert(UserDateLocale.LongTimePattern)) : date;
    }

    std::string DayName(bool full) const
    {
        return (full ? UserDateLocale.LongDayNames : UserDateLocale.ShortDayNames)[DayOfTheWeek(value_) - 1];
    }

    std::string HalfOfDay(std::string_view marker) const
    {
        const bool morning = fields_.Hour < 12;
        const std::size_t slash = marker.find('/');
        if (slash == marker.npos)
            return morning ? UserDateLocale.AmDesignator : UserDateLocale.PmDesignator;
        return std::string(morning ? marker.substr(0, slash) : marker.substr(slash + 1));
    }

    DateTime value_;
    DateTimeFields fields_;
    bool inserted_;
    bool markerSeen_ = false;
    bool afterHour_ = false;
};

} // namespace

std::string DateTimeToText(DateTime value, std::string_view pattern)
{
    return PatternWriter(value, false).Write(pattern.empty() ? "C" : pattern);
}

} // namespace tl
