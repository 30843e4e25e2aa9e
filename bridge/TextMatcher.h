#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tl
{

// Finds a pattern in bytes that are fed one at a time, in linear time whatever the two hold (Knuth, Morris and
// Pratt). An empty pattern is never found.
class TextMatcher
{
public:
    explicit TextMatcher(std::string_view pattern) : pattern_(pattern), fallback_(pattern.size() + 1)
    {
        for (std::size_t length = 2; length <= pattern_.size(); ++length)
            fallback_[length] = Advance(fallback_[length - 1], pattern_[length - 1]);
    }

    // True when an occurrence ends with this byte. Occurrences may overlap.
    bool Feed(char byte)
    {
        if (pattern_.empty())
            return false;
        matched_ = Advance(matched_, byte);
        if (matched_ < pattern_.size())
            return false;
        matched_ = fallback_[matched_];
        return true;
    }

    // Forgets the bytes fed so far.
    void Restart() { matched_ = 0; }

private:
    [[nodiscard]] std::size_t Advance(std::size_t matched, char byte) const
    {
        while (matched > 0 && pattern_[matched] != byte)
            matched = fallback_[matched];
        return pattern_[matched] == byte ? matched + 1 : 0;
    }

    std::string pattern_;
    std::vector<std::size_t> fallback_; // for each prefix, the longest shorter prefix that it ends with
    std::size_t matched_ = 0;
};

} // namespace tl
