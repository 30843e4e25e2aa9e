#include "platform/Clipboard.h"
#include "platform/Files.h"
#include "platform/ShellLists.h"
#include "utility/Actions.h"

namespace tl
{

bool FilesToClipboardActionExec(const Action& action, Text list, Variable result)
{
    TArrayStrings files = SplitAtBars(list);
    std::erase_if(files, [](const std::string& file) { return !FileExists(file); });
    if (files.empty())
        return action.FailWithInvalidArguments(result);
    return ConcludeAttempt<ESystemError>(result, [&] { PutFilesOnClipboard(files); });
}

bool FilesFromClipboardActionExec(const Action&, Variable list, Variable count)
{
    count.SetNumber(0);
    list.SetCountedList(GetClipboardFiles(), count);
    return true;
}

} // namespace tl
