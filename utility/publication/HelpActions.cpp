#include "bridge/Help.h"
#include "platform/Files.h"
#include "utility/Actions.h"

namespace tl
{

namespace
{

bool WithHelpFile(Text file, Variable result, auto call)
{
    if (!FileExists(file))
        return FailWithMissingFile(file, result);
    return ConcludeSystemCall(call(), result);
}

} // namespace

bool OpenHelpTocActionExec(const Action&, Text file, Variable result)
{
    return WithHelpFile(file, result, [&] { return OpenHelpToc(file); });
}

bool OpenHelpIndexActionExec(const Action&, Text file, Text keyword, Variable result)
{
    return WithHelpFile(file, result, [&] { return OpenHelpIndex(file, keyword); });
}

bool OpenHelpSearchActionExec(const Action&, Text file, Variable result)
{
    return WithHelpFile(file, result, [&] { return OpenHelpSearch(file); });
}

bool OpenHelpThemeActionExec(const Action&, Text file, Text theme, Variable result)
{
    const auto context = ParseWholeNumber(theme);
    return WithHelpFile(file, result,
                        [&] { return context ? OpenHelpContext(file, *context) : OpenHelpTopic(file, theme); });
}

bool CloseHelpFileActionExec(const Action&, Text file, Variable result)
{
    return WithHelpFile(file, result, [&] {
        CloseHelpFile(file);
        return true;
    });
}

} // namespace tl
