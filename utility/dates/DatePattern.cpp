#include "utility/dates/DatePattern.h"

#include "bridge/TextRules.h"
#include "platform/CodePage.h"

namespace tl
{

namespace
{

Token TakeToken(std::string_view& pattern)
{
    const auto take = [&](char kind, std::size_t length) {
        const Token token{kind, pattern.substr(0, length)};
        pattern.remove_prefix(token.Text.size());
        return token;
    };

    const char first = pattern.front();
    if (first == '"' || first == '\'')
    {
        pattern.remove_prefix(1);
        const Token quoted = take(Token::Plain, pattern.find(first));
        take(Token::Plain, 1);
        return quoted;
    }

    const std::string start = UpperAscii(pattern.substr(0, 5));
    for (const std::string_view marker : {"AM/PM", "A/P", "AMPM"})
    {
        if (start.starts_with(marker))
            return take(Token::Marker, marker.size());
    }
    if (start[0] >= 'A' && start[0] <= 'Z')
        return take(start[0], pattern.find_first_not_of(first));
    if (first == '/' || first == ':')
        return take(first, 1);
    return take(Token::Plain, CharacterAt(pattern, 0).size());
}

} // namespace

std::vector<Token> SplitPattern(std::string_view pattern)
{
    std::vector<Token> tokens;
    for (bool afterHour = false; !pattern.empty();)
    {
        Token& token = tokens.emplace_back(TakeToken(pattern));
        if (afterHour && token.Kind == 'M' && token.Text.size() < 3)
            token.Kind = 'N';
        if (token.Kind != Token::Plain && token.Kind != '/' && token.Kind != ':')
            afterHour = token.Kind == 'H';
    }
    return tokens;
}

} // namespace tl
