#include "bridge/TextRules.h"

#include "bridge/TextMatcher.h"
#include "platform/Format.h"

namespace tl
{

namespace
{

bool IsSpaceOrControl(unsigned char byte)
{
    return byte <= ' ';
}

} // namespace

std::string_view TrimLeft(std::string_view text)
{
    while (!text.empty() && IsSpaceOrControl(text.front()))
        text.remove_prefix(1);
    return text;
}

std::string_view TrimRight(std::string_view text)
{
    while (!text.empty() && IsSpaceOrControl(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view Trim(std::string_view text)
{
    return TrimRight(TrimLeft(text));
}

bool IsBlank(std::string_view text)
{
    return TrimLeft(text).empty();
}

std::string UpperAscii(std::string_view text)
{
    std::string upper(text);
    for (char& byte : upper)
    {
        if (byte >= 'a' && byte <= 'z')
            byte -= 'a' - 'A';
    }
    return upper;
}

bool TextToBoolean(std::string_view text)
{
    const std::string word = UpperAscii(text);
    return word == "1" || word == "TRUE" || word == "CHECKED";
}

TArrayStrings SplitText(std::string_view delimiter, std::string_view text)
{
    TArrayStrings pieces;
    TextMatcher matcher(delimiter);
    std::size_t start = 0;
    for (std::size_t end = 1; end <= text.size(); ++end)
    {
        if (!matcher.Feed(text[end - 1]))
            continue;
        pieces.emplace_back(text, start, end - delimiter.size() - start);
        start = end;
        matcher.Restart();
    }
    pieces.emplace_back(text.substr(start));
    return pieces;
}

std::vector<std::string_view> SplitLines(std::string_view text)
{
    text = text.substr(0, text.find('\0'));
    std::vector<std::string_view> lines;
    while (!text.empty())
    {
        std::size_t length = 0;
        while (length < text.size() && text[length] != '\r' && text[length] != '\n')
            ++length;
        lines.push_back(text.substr(0, length));
        text.remove_prefix(length);
        if (!text.empty())
            text.remove_prefix(text.starts_with("\r\n") ? 2 : 1);
    }
    return lines;
}

std::string ToHostNotation(std::string_view text, std::string_view characters)
{
    std::string written;
    for (const char byte : text)
    {
        if (characters.find(byte) == characters.npos)
            written += byte;
        else
            written += Format("[#%d]", static_cast<unsigned char>(byte));
    }
    return written;
}

} // namespace tl
