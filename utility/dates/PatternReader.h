#pragma once

#include "utility/dates/Calendar.h"
#include "utility/dates/DateScanner.h"

#include <vector>

namespace tl
{

struct PatternMatch
{
    DateTime Value;
    Scanner Rest;
};

// Every way in which the start of `text` is a date written by `pattern`. Without separators there may be several.
[[nodiscard]] std::vector<PatternMatch> MatchPattern(std::string_view text, std::string_view pattern);

} // namespace tl
