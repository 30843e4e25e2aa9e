#pragma once

#include "platform/CodePage.h"

#include <windows.h>

#include <climits>
#include <optional>

namespace tl
{

// A place in a text that is being read as a date. Copy it to come back to that place.
class Scanner
{
public:
    struct Digits
    {
        int Value = 0;
        int Count = 0;
    };

    explicit Scanner(std::string_view text) : start_(text.data()), rest_(text) {}

    [[nodiscard]] bool AtEnd() const { return rest_.empty(); }

    [[nodiscard]] bool InsideNumber() const { return rest_.data() != start_ && IsDigit(rest_.data()[-1]) && AtDigit(); }

    void SkipBlanks()
    {
        while (rest_.starts_with(' '))
            rest_.remove_prefix(1);
    }

    // Stops once the value has reached 1000, so 12345 is 1234 with a 5 left over.
    std::optional<Digits> ReadNumber(int mostDigits = INT_MAX)
    {
        SkipBlanks();
        Digits digits;
        for (; AtDigit() && digits.Value < 1000 && digits.Count < mostDigits; rest_.remove_prefix(1))
            digits = {digits.Value * 10 + (rest_[0] - '0'), digits.Count + 1};
        return digits.Count > 0 ? std::optional(digits) : std::nullopt;
    }

    bool Skip(char separator)
    {
        SkipBlanks();
        const bool found = rest_.starts_with(separator);
        rest_.remove_prefix(found);
        return found;
    }

    bool SkipWord(std::string_view word)
    {
        SkipBlanks();
        if (word.empty() || word.size() > rest_.size() ||
            !EqualByLocaleIgnoringCase(rest_.substr(0, word.size()), word))
            return false;
        rest_.remove_prefix(word.size());
        return true;
    }

private:
    static bool IsDigit(char byte) { return byte >= '0' && byte <= '9'; }
    [[nodiscard]] bool AtDigit() const { return !AtEnd() && IsDigit(rest_[0]); }

    const char* start_;
    std::string_view rest_;
};

inline int CurrentYear()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    return now.wYear;
}

// A year of one or two digits falls in the century that starts 50 years ago.
inline int FullYear(Scanner::Digits digits)
{
    if (digits.Count > 2)
        return digits.Value;
    const int windowStart = CurrentYear() - 50;
    const int year = windowStart / 100 * 100 + digits.Value;
    return year < windowStart ? year + 100 : year;
}

} // namespace tl
