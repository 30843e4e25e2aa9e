#include "platform/Format.h"
#include "utility/dates/DateLocale.h"
#include "utility/dates/DatePattern.h"
#include "utility/dates/DateTimeText.h"

#include <algorithm>
#include <span>

namespace tl
{

namespace
{

constexpr std::size_t LongestResult = 256;

// True when a marker comes before any other "a" and before the next hour.
bool MarkerFollows(std::span<const Token> tokens)
{
    for (const Token& token : tokens)
    {
        if (token.Kind == Token::Marker || token.Kind == 'A' || token.Kind == 'H')
            return token.Kind == Token::Marker;
    }
    return false;
}

enum class Years
{
    AsInPattern,
    InFull,
};

class PatternWriter
{
public:
    PatternWriter(DateTime value, bool inserted, Years years = Years::AsInPattern)
        : value_(value), fields_(DecodeDateTime(value)), inserted_(inserted), years_(years)
    {
    }

    std::string Write(std::string_view pattern)
    {
        std::string text;
        const std::vector<Token> tokens = SplitPattern(pattern);
        for (auto token = tokens.begin(); token != tokens.end() && text.size() < LongestResult; ++token)
        {
            text += TextFor(*token, {token + 1, tokens.end()});
            markerSeen_ |= token->Kind == Token::Marker;
        }
        return text.substr(0, LongestResult);
    }

private:
    std::string TextFor(const Token& token, std::span<const Token> rest) const
    {
        const DateLocale& locale = UserDateLocale;
        const std::size_t count = token.Text.size();
        const auto number = [&](int value) { return ToDecimal(value, std::min<std::size_t>(count, 2)); };

        switch (token.Kind)
        {
        case 'A':
            return count >= 3 ? DayName(count > 3) : std::string(token.Text);
        case 'C':
            return inserted_ ? "" : GeneralForm();
        case 'D':
            if (count >= 5)
                return Insert(count == 5 ? locale.ShortDatePattern : locale.LongDatePattern);
            return count >= 3 ? DayName(count == 4) : number(fields_.Day);
        case 'H':
            return number(markerSeen_ || MarkerFollows(rest) ? (fields_.Hour + 11) % 12 + 1 : fields_.Hour);
        case 'M':
            if (count >= 3)
                return (count == 3 ? locale.ShortMonthNames : locale.LongMonthNames)[fields_.Month - 1];
            return number(fields_.Month);
        case 'N':
            return number(fields_.Minute);
        case 'S':
            return number(fields_.Second);
        case 'T':
            return Insert(count == 1 ? locale.ShortTimePattern : locale.LongTimePattern);
        case 'Y':
            return count <= 2 && years_ == Years::AsInPattern ? ToDecimal(fields_.Year % 100, 2)
                                                              : ToDecimal(fields_.Year, 4);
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
    std::string Insert(std::string_view pattern, Years years = Years::AsInPattern) const
    {
        return inserted_ ? "" : PatternWriter(value_, true, years).Write(pattern);
    }

    // The region's own form, with no more changes than it takes to read back as the same second.
    std::string GeneralForm() const
    {
        const DateLocale& locale = UserDateLocale;
        const bool hasTime = fields_.Hour != 0 || fields_.Minute != 0 || fields_.Second != 0;
        for (const std::string_view clock : {locale.LongTimePattern, locale.LongTimePattern24})
        {
            for (const Years years : {Years::AsInPattern, Years::InFull})
            {
                const std::string text = Insert(locale.ShortDatePattern, years) + (hasTime ? ' ' + Insert(clock) : "");
                if (TextToDateTime(text) == floor<std::chrono::seconds>(value_))
                    return text;
            }
        }
        return Insert(NeutralPattern);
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
    Years years_;
    bool markerSeen_ = false;
};

} // namespace

std::string DateTimeToText(DateTime value, std::string_view pattern)
{
    return PatternWriter(value, false).Write(pattern.empty() ? "C" : pattern);
}

} // namespace tl
