#pragma once

#include "utility/dates/Calendar.h"

#include <string>
#include <string_view>

namespace tl
{

// A date, a time, or a date and a time, as the user's locale writes them.
[[nodiscard]] std::optional<DateTime> TextToDateTime(std::string_view text);

// docs/actions.md lists the tokens. An empty pattern gives the general form, which TextToDateTime reads back.
[[nodiscard]] std::string DateTimeToText(DateTime value, std::string_view pattern = {});

} // namespace tl
