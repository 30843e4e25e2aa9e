#include "platform/CodePage.h"
#include "platform/Format.h"
#include "utility/Actions.h"
#include "utility/common/Random.h"
#include "utility/common/UniqueNames.h"

namespace tl
{

namespace
{

bool EndsByLocale(std::string_view text, std::string_view end)
{
    if (end.empty() || end.size() > text.size())
        return false;
    const std::size_t start = text.size() - end.size();
    return NextCharacterStart(text, start) == start && EqualByLocale(text.substr(start), end);
}

std::string Quote(std::string_view text, char quote)
{
    std::string quoted(1, quote);
    ForEachCharacter(text, [&](std::string_view character) {
        quoted += character;
        if (character.front() == quote)
            quoted += quote;
    });
    quoted += quote;
    return quoted;
}

std::string Dequote(std::string_view text, char quote)
{
    if (!text.starts_with(quote))
        return std::string(text);

    std::string inner;
    bool closed = false;
    for (std::string_view rest = text.substr(1); !rest.empty();)
    {
        const std::string_view character = CharacterAt(rest, 0);
        rest.remove_prefix(character.size());
        if (character.front() == quote)
        {
            closed = !rest.starts_with(quote);
            if (closed)
                break;
            rest.remove_prefix(1);
        }
        inner += character;
    }

    // Odd, but publications may rely on how an unclosed text comes out.
    if (!closed && !inner.empty())
        inner.pop_back();
    const bool endsInQuote = FindLastCharacter(text, {&quote, 1}) == text.size() - 1;
    return endsInQuote || (closed && !inner.empty()) ? inner : std::string(text);
}

std::string Repeat(std::string_view text, std::size_t count)
{
    std::string repeated;
    const std::uint64_t length = std::uint64_t{text.size()} * count;
    if (length > repeated.max_size())
        throw std::bad_alloc();
    repeated.reserve(length);
    repeated = text.substr(0, length);
    while (repeated.size() < length)
        repeated.append(repeated, 0, length - repeated.size());
    return repeated;
}

std::string Reverse(std::string_view text)
{
    std::string reversed(text.size(), '\0');
    std::size_t position = text.size();
    ForEachCharacter(text, [&](std::string_view character) {
        position -= character.size();
        std::ranges::copy(character, &reversed[position]);
    });
    return reversed;
}

// A negative count is 0.
std::size_t ReadCount(Number count, std::size_t fallback)
{
    const auto value = ParseWholeNumber(count);
    return value ? std::max(*value, 0) : fallback;
}

} // namespace

bool StartsStrActionExec(const Action&, Text text, Text start, Variable result)
{
    result.SetBoolean(EqualByLocale(text.substr(0, start.size()), start));
    return true;
}

bool EndsStrActionExec(const Action&, Text text, Text end, Variable result)
{
    result.SetBoolean(EndsByLocale(text, end));
    return true;
}

bool QuotedStrActionExec(const Action&, Text text, Text quote, Variable result)
{
    result.Set(quote.size() == 1 ? Quote(text, quote[0]) : std::string(text));
    return true;
}

bool DequotedStrActionExec(const Action&, Text text, Text quote, Variable result)
{
    result.Set(quote.size() == 1 ? Dequote(text, quote[0]) : std::string(text));
    return true;
}

bool DupeStrActionExec(const Action&, Text text, Number count, Variable result)
{
    result.Set(Repeat(text, ReadCount(count, 0)));
    return true;
}

bool ReverseStrActionExec(const Action&, Text text, Variable result)
{
    result.Set(Reverse(text));
    return true;
}

bool LeftStrActionExec(const Action&, Text text, Number count, Variable result)
{
    result.Set(std::string(text.substr(0, ReadCount(count, text.size()))));
    return true;
}

bool RightStrActionExec(const Action&, Text text, Number count, Variable result)
{
    const std::size_t length = std::min(ReadCount(count, text.size()), text.size());
    result.Set(std::string(text.substr(text.size() - length)));
    return true;
}

bool MidStrActionExec(const Action&, Text text, Number start, Number count, Variable result)
{
    const std::size_t position = std::clamp<std::size_t>(ReadCount(start, 0), 1, text.size() + 1);
    result.Set(std::string(text.substr(position - 1, ReadCount(count, text.size()))));
    return true;
}

bool TrimStrActionExec(const Action&, Text text, Variable result)
{
    result.Set(std::string(Trim(text)));
    return true;
}

bool TrimLeftStrActionExec(const Action&, Text text, Variable result)
{
    result.Set(std::string(TrimLeft(text)));
    return true;
}

bool TrimRightStrActionExec(const Action&, Text text, Variable result)
{
    result.Set(std::string(TrimRight(text)));
    return true;
}

bool GUIDStrActionExec(const Action&, Variable result)
{
    result.Set(NewGuidString());
    return true;
}

bool RandomFromStrActionExec(const Action&, Text values, Variable result)
{
    const TArrayStrings choices = SplitText("|", values);
    result.Set(choices[RandomBelow(choices.size())]);
    return true;
}

bool IfThenStrActionExec(const Action&, Text value, Text trueText, Text falseText, Variable result)
{
    // Stricter than TextToBoolean, on purpose.
    result.Set(value == "True" || value == "Checked" ? trueText : falseText);
    return true;
}

bool IfAppendStrActionExec(const Action&, Text text, Text suffix, Variable result)
{
    result.Set(Concat(text, text.ends_with(suffix) ? "" : suffix));
    return true;
}

bool IfPrependStrActionExec(const Action&, Text text, Text prefix, Variable result)
{
    result.Set(Concat(text.starts_with(prefix) ? "" : prefix, text));
    return true;
}

} // namespace tl
