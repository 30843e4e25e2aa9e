#include "bridge/EmbeddedFiles.h"
#include "bridge/Script.h"
#include "utility/Actions.h"

namespace tl
{

bool ExecActionActionExec(const Action&, Text line)
{
    PlayScriptLine(line);
    return true;
}

bool ExecActionsActionExec(const Action&, Text file)
{
    const std::string script = LoadEmbeddedOrDiskFile(file).value_or("");
    for (const std::string_view line : SplitLines(script))
        PlayScriptLine(std::string(line));
    return true;
}

bool SubroutineListActionExec(const Action&, Variable list, Variable count)
{
    count.SetNumber(0);
    list.SetCountedList(GetSubroutineList(), count);
    return true;
}

bool SubroutineExistsActionExec(const Action&, Text name, Variable result)
{
    result.SetBoolean(SubroutineExists(name));
    return true;
}

} // namespace tl
