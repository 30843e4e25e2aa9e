#include "bridge/EmbeddedFiles.h"
#include "bridge/TextMatcher.h"
#include "platform/CodePage.h"
#include "platform/Format.h"
#include "utility/Actions.h"

#include <bitset>

namespace tl
{

namespace
{

constexpr std::string_view Digits = "0123456789";
constexpr std::string_view Letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

bool Extract(std::string_view text, std::string_view allowedBytes, Variable result)
{
    std::bitset<256> allowed;
    for (const unsigned char byte : allowedBytes)
        allowed[byte] = true;

    std::string kept(IsBlank(text) ? "" : text);
    std::erase_if(kept, [&](unsigned char byte) { return !allowed[byte]; });
    result.Set(kept);
    return true;
}

// An occurrence that starts on the trail byte of a double-byte character does not count.
bool LineContains(std::string_view line, TextMatcher& matcher, std::size_t patternLength)
{
    matcher.Restart();
    std::size_t characterStart = 0;
    for (std::size_t end = 1; end <= line.size(); ++end)
    {
        if (!matcher.Feed(line[end - 1]))
            continue;
        characterStart = NextCharacterStart(line, end - patternLength, characterStart);
        if (characterStart == end - patternLength)
            return true;
    }
    return false;
}

// The numbers of the lines that hold `pattern`, at most `limit` of them; nothing when there was nothing to search.
// `source` names an embedded file or a disk file, or else is the text itself.
std::optional<TArrayStrings> FindLines(Text source, Text pattern, bool caseSensitive, std::size_t limit)
{
    if (IsBlank(source) || IsBlank(pattern))
        return std::nullopt;

    const auto content = LoadEmbeddedOrDiskFile(source);
    if (!content && IsEmbeddedFileName(source))
        return std::nullopt;
    const auto lines = SplitLines(content ? std::string_view(*content) : source);
    if (lines.empty())
        return std::nullopt;

    const auto fold = [&](std::string_view text) { return caseSensitive ? std::string(text) : UpperByLocale(text); };
    TextMatcher matcher(fold(pattern));
    TArrayStrings numbers;
    for (std::size_t index = 0; index < lines.size() && numbers.size() < limit; ++index)
    {
        if (LineContains(fold(lines[index]), matcher, pattern.size()))
            numbers.push_back(ToDecimal(index + 1));
    }
    return numbers;
}

// Counted from 1; 0 when `find` does not occur.
std::size_t ReversePos(std::string_view find, std::string_view source, bool caseSensitive)
{
    if (!caseSensitive)
        return ReversePos(UpperAscii(find), UpperAscii(source), true);

    TextMatcher matcher(std::string(find.rbegin(), find.rend()));
    std::size_t position = source.size();
    while (position > 0 && !matcher.Feed(source[position - 1]))
        --position;
    return position;
}

} // namespace

bool ExtractCharsActionExec(const Action&, Text text, Text allowed, Variable result)
{
    return Extract(text, allowed, result);
}

bool ExtractAlphasActionExec(const Action&, Text text, Variable result)
{
    return Extract(text, Letters, result);
}

bool ExtractNumberActionExec(const Action&, Text text, Variable result)
{
    return Extract(text, Digits, result);
}

bool ExtractAlphaNumActionExec(const Action&, Text text, Variable result)
{
    return Extract(text, Concat(Digits, Letters), result);
}

bool LineNumberActionExec(const Action&, Text source, Text pattern, Text caseSensitive, Variable result)
{
    const auto numbers = FindLines(source, pattern, TextToBoolean(caseSensitive), 1);
    if (!numbers)
        return true;
    if (numbers->empty())
        return Conclude(false, result);
    result.Set(numbers->front());
    return true;
}

bool LineNumberExActionExec(const Action&, Text source, Text pattern, Text caseSensitive, Variable lines,
                            Variable count)
{
    count.SetNumber(0);
    const auto numbers = FindLines(source, pattern, TextToBoolean(caseSensitive), SIZE_MAX);
    if (!numbers)
        return true;
    lines.SetList(*numbers);
    count.SetNumber(numbers->size());
    return !numbers->empty();
}

bool RevSearchStrActionExec(const Action&, Text find, Text source, Text caseSensitive, Variable result)
{
    result.SetNumber(ReversePos(find, source, TextToBoolean(caseSensitive)));
    return true;
}

} // namespace tl
