#include "host/ScriptLine.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace tl
{

namespace
{

constexpr std::string_view Blanks = " \t\r";

void SkipBlanks(std::string_view& text)
{
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
}

} // namespace

ScriptLine ParseScriptLine(std::string_view line)
{
    ScriptLine parsed;
    SkipBlanks(line);
    parsed.Command = line.substr(0, line.find_first_of(Blanks));
    line.remove_prefix(parsed.Command.size());

    for (SkipBlanks(line); !line.empty(); SkipBlanks(line))
    {
        const auto close = line.find('"', 1);
        if (line.front() != '"' || close == line.npos)
            throw std::runtime_error("every parameter must stand in double quotes");
        parsed.Arguments.emplace_back(line.substr(1, close - 1));
        line.remove_prefix(close + 1);
    }
    return parsed;
}

std::string ExpandBrackets(std::string_view text, const std::function<std::string(const std::string&)>& lookUp)
{
    std::string expanded;
    for (;;)
    {
        const auto open = text.find('[');
        const auto close = text.find(']', open);
        if (close == text.npos)
            return expanded += text;

        const std::string name(text.substr(open + 1, close - open - 1));
        expanded += text.substr(0, open);
        unsigned char code = 0;
        if (name.starts_with('#') && std::from_chars(&name[1], &name[name.size()], code).ec == std::errc{})
            expanded += static_cast<char>(code);
        else
            expanded += lookUp(name);
        text.remove_prefix(close + 1);
    }
}

} // namespace tl
