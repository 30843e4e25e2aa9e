#include "platform/Files.h"
#include "platform/Format.h"
#include "utility/Actions.h"
#include "utility/plugins/NbpFile.h"

namespace tl
{

namespace
{

bool WithNbpFile(Text file, Variable result, auto use)
{
    if (!FileExists(file))
        return FailWithMissingFile(file, result);
    return Attempt(result, [&] { use(TNbpFile::Load(file.c_str())); });
}

} // namespace

bool NbpNameActionExec(const Action&, Text file, Variable result)
{
    return WithNbpFile(file, result, [&](const TNbpFile& plugin) { result.Set(plugin.Name); });
}

bool NbpHintActionExec(const Action&, Text file, Variable result)
{
    return WithNbpFile(file, result, [&](const TNbpFile& plugin) { result.Set(plugin.Hint); });
}

bool NbpAuthorActionExec(const Action&, Text file, Variable result)
{
    return WithNbpFile(file, result, [&](const TNbpFile& plugin) { result.Set(plugin.Author); });
}

// The action's index comes before the base name and the field's after it: 0Act0, 0Act1 and so on.
bool NbpActionsActionExec(const Action&, Text file, Variable list, Variable count, Variable result)
{
    count.SetNumber(0);
    return WithNbpFile(file, result, [&](const TNbpFile& plugin) {
        for (int index = 0; const auto& [name, hint, category, paramCount] : plugin.Actions)
            Variable(Concat(ToDecimal(index++), list.Name()))
                .SetList(std::array{name, hint, category, ToDecimal(paramCount)});
        if (!plugin.Actions.empty())
            count.SetNumber(plugin.Actions.size());
    });
}

} // namespace tl
