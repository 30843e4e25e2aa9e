#include "bridge/Script.h"

#include "bridge/Globals.h"
#include "bridge/HostText.h"
#include "platform/CodePage.h"
#include "platform/Format.h"

#include <algorithm>

namespace tl
{

void PlayScriptLine(ZStringView line)
{
    HostPlayAction(line.c_str());
}

void PlayCommand(std::string_view command, std::initializer_list<std::string_view> arguments)
{
    std::string line(command);
    for (const std::string_view argument : arguments)
        line += Concat(" \"", ToHostNotation(argument, "\"\r\n"), '"');
    PlayScriptLine(line);
}

TArrayStrings GetPublicationList(PublicationList kind)
{
    UniqueHostText reply;
    HostInterfaceAccess(static_cast<int>(kind), reply.Put());

    TArrayStrings list;
    for (const std::string& line : SplitText("\r", ZStringView(reply.Get())))
    {
        if (!IsBlank(line))
            list.emplace_back(Trim(line));
    }
    return list;
}

TArrayStrings GetSubroutineList()
{
    return GetPublicationList(PublicationList::Subroutines);
}

bool SubroutineExists(std::string_view name)
{
    name = Trim(name);
    return !name.empty() &&
           std::ranges::any_of(GetPublicationList(PublicationList::Subroutines),
                               [&](const auto& known) { return EqualByLocaleIgnoringCase(known, name); });
}

bool CallSubroutine(std::string_view name)
{
    if (!SubroutineExists(name))
        return false;
    PlayCommand("GoSub", {name});
    return true;
}

} // namespace tl
