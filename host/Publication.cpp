#include "host/Publication.h"

#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/Messages.h"

#include <ranges>

namespace tl
{

namespace
{

struct Line
{
    int Number;
    std::string Text;
};

using Script = std::vector<Line>;

// Names the innermost line, and so passes through the lines that led to it.
struct BadLine : std::runtime_error
{
    BadLine(int number, std::string_view reason)
        : std::runtime_error(reason.starts_with("line ") ? std::string(reason) : Format("line %d: %s", number, reason))
    {
    }
};

void PlayScript(Host& host, const Script& script)
{
    static int depth = 0;
    const ScopeExit leave([] { --depth; });
    if (++depth > 50)
        throw std::runtime_error("subroutines are nested too deeply");

    for (const Line& line : script)
    {
        if (const auto failure = FailureOf([&] { host.PlayLine(line.Text); }))
            throw BadLine(line.Number, *failure);
        PumpMessages();
        if (!host.CallbackErrors.empty())
            throw BadLine(line.Number, host.CallbackErrors.front());
    }
}

} // namespace

void PlayPublication(Host& host, std::string_view text)
{
    Script main;
    Host::ByName<Script> subroutines;
    Script* current = &main;
    int number = 0;
    int subroutineStart = 0;
    for (const auto piece : std::views::split(text, '\n'))
    {
        ++number;
        const std::string line(piece.begin(), piece.end());
        const auto start = line.find_first_not_of(" \t\r");
        if (start == line.npos || line[start] == '.')
            continue;

        const std::string trimmed = line.substr(start, line.find_last_not_of(" \t\r") + 1 - start);
        if (trimmed.starts_with(':') && current == &main)
        {
            current = &subroutines[trimmed.substr(1)];
            subroutineStart = number;
        }
        else if (trimmed == "Return" && current != &main)
        {
            current = &main;
        }
        else
        {
            current->push_back({number, trimmed});
        }
    }
    if (current != &main)
        throw BadLine(subroutineStart, "this subroutine has no Return");

    for (const auto& subroutine : subroutines)
        host.Subroutines[subroutine.first] = [&host, script = subroutine.second] { PlayScript(host, script); };
    PlayScript(host, main);
}

} // namespace tl
