#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tl
{

// Command "first argument" "second argument"
struct ScriptLine
{
    std::string Command; // empty for a blank line
    std::vector<std::string> Arguments;
};

// Raises for a line of any other form.
[[nodiscard]] ScriptLine ParseScriptLine(std::string_view line);

// Replaces [#34] by the character of that code, and [Name] by what `lookUp` gives.
[[nodiscard]] std::string ExpandBrackets(std::string_view text,
                                         const std::function<std::string(const std::string&)>& lookUp);

} // namespace tl
