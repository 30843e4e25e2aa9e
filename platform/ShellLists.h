#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tl
{

// Cuts a list of paths or masks at each "|", but not at the trail byte of a double-byte character that looks like one.
[[nodiscard]] std::vector<std::string> SplitAtBars(std::string_view list);

// The form in which the shell takes such a list: a zero byte after each item, and two more at the end.
[[nodiscard]] std::string ZeroSeparatedList(std::span<const std::string> names);

} // namespace tl
