#include "platform/ShellLists.h"

#include "platform/CodePage.h"

namespace tl
{

std::vector<std::string> SplitAtBars(std::string_view list)
{
    std::vector<std::string> items(1);
    while (!list.empty())
    {
        const std::string_view character = CharacterAt(list, 0);
        if (character == "|")
            items.emplace_back();
        else
            items.back() += character;
        list.remove_prefix(character.size());
    }
    return items;
}

std::string ZeroSeparatedList(std::span<const std::string> names)
{
    std::string list;
    for (const std::string& name : names)
        list.append(name).append(1, '\0');
    return list.append(2, '\0');
}

} // namespace tl
