#include "utility/dates/PatternReader.h"

#include "bridge/TextRules.h"
#include "utility/dates/DateLocale.h"
#include "utility/dates/DatePattern.h"

#include <span>

namespace tl
{

namespace
{

// One way of reading a text, as far as it has come. Where a token can be read in several ways, each goes on with
// a copy.
struct Reading
{
    Scanner Text;
    std::span<const Token> Tokens;
    std::vector<PatternMatch>& Matches;
    DateTimeFields Fields{.Year = CurrentYear()};
    int DayOfWeek = 0;

    void Continue()
    {
        if (Tokens.empty())
            return Finish();
        const Token& token = Tokens.front();
        Tokens = Tokens.subspan(1);

        const DateLocale& locale = UserDateLocale;
        const std::size_t count = token.Text.size();
        if ((token.Kind == 'D' || token.Kind == 'A') && count >= 3)
            return ReadName(count == 3 ? locale.ShortDayNames : locale.LongDayNames, DayOfWeek);
        if (token.Kind == 'M' && count >= 3)
            return ReadName(count == 3 ? locale.ShortMonthNames : locale.LongMonthNames, Fields.Month);

        switch (token.Kind)
        {
        case 'Y':
            return ReadYear(count);
        case 'M':
            return ReadNumber(count, Fields.Month);
        case 'D':
            return ReadNumber(count, Fields.Day);
        case 'H':
            return ReadNumber(count, Fields.Hour);
        case 'N':
            return ReadNumber(count, Fields.Minute);
        case 'S':
            return ReadNumber(count, Fields.Second);
        case '/':
            return ReadText({&locale.DateSeparator, 1});
        case ':':
            return ReadText({&locale.TimeSeparator, 1});
        default:
            return ReadText(token.Text);
        }
    }

    void Finish() const
    {
        const auto value = EncodeDateTime(Fields);
        if (value && !Text.InsideNumber() && (DayOfWeek == 0 || DayOfWeek == DayOfTheWeek(*value)))
            Matches.push_back({*value, Text});
    }

    // Blanks are free, except that one in the pattern ends a number.
    void ReadText(std::string_view text)
    {
        if (IsBlank(text) ? text.empty() || !Text.InsideNumber() : Text.SkipWord(Trim(text)))
            Continue();
    }

    void ReadName(std::span<const std::string> names, int& field)
    {
        for (field = 1; field <= std::ssize(names); ++field)
            Reading(*this).ReadText(names[field - 1]);
    }

    // Calls `take` with each number of up to `mostDigits` that starts here. One that touches other digits must have
    // a width that `isWritten` knows; one that stands alone may have any.
    void ForEachNumber(int mostDigits, auto isWritten, auto take)
    {
        const Scanner start = Text;
        for (int width = 1; width <= mostDigits; ++width)
        {
            Text = start;
            const auto digits = Text.ReadNumber(width);
            if (!digits || digits->Count < width)
                return;
            if (!isWritten(width) && (start.InsideNumber() || Text.InsideNumber()))
                continue;
            take(*digits);
            Reading(*this).Continue();
        }
    }

    void ReadNumber(std::size_t count, int& field)
    {
        ForEachNumber(
            2, [&](int width) { return width == 2 || count == 1; },
            [&](Scanner::Digits digits) { field = digits.Value; });
    }

    void ReadYear(std::size_t count)
    {
        ForEachNumber(
            4, [&](int width) { return width == 4 || (width == 2 && count <= 2); },
            [&](Scanner::Digits digits) { Fields.Year = FullYear(digits); });
    }
};

} // namespace

std::vector<PatternMatch> MatchPattern(std::string_view text, std::string_view pattern)
{
    std::vector<PatternMatch> matches;
    const std::vector<Token> tokens = SplitPattern(pattern);
    Reading{Scanner(text), tokens, matches}.Continue();
    return matches;
}

} // namespace tl
