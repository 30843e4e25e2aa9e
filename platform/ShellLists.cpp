#include "platform/ShellLists.h"

#include "platform/CodePage.h"

namespace tl
{

std::vector<std::string> SplitAtBars(std::string_view list)
{
    std::vector<std::string> items(1);
    ForEachCharacter(list, [&](std::string_view character) {
        if (character == "|")
            items.emplace_back();
        else
            items.back() += character;
    });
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
