#include "platform/CodePage.h"
#include "platform/ForeignCall.h"
#include "platform/Paths.h"
#include "platform/ShellLists.h"
#include "utility/Actions.h"
#include "utility/common/NamedValues.h"
#include "utility/files/ShellErrors.h"

#include <shellapi.h>

namespace tl
{

namespace
{

constexpr NamedValue Operations[] = {
    {"FO_MOVE", FO_MOVE},
    {"FO_COPY", FO_COPY},
    {"FO_DELETE", FO_DELETE},
    {"FO_RENAME", FO_RENAME},
};

constexpr NamedValue Options[] = {
    {"FOF_ALLOWUNDO", FOF_ALLOWUNDO},
    {"FOF_FILESONLY", FOF_FILESONLY},
    {"FOF_MULTIDESTFILES", FOF_MULTIDESTFILES},
    {"FOF_NOCONFIRMATION", FOF_NOCONFIRMATION},
    {"FOF_NOCONFIRMMKDIR", FOF_NOCONFIRMMKDIR},
    {"FOF_NO_CONNECTED_ELEMENTS", FOF_NO_CONNECTED_ELEMENTS},
    {"FOF_NOCOPYSECURITYATTRIBS", FOF_NOCOPYSECURITYATTRIBS},
    {"FOF_NOERRORUI", FOF_NOERRORUI},
    {"FOF_NORECURSION", FOF_NORECURSION},
    {"FOF_NO_UI", FOF_NO_UI},
    {"FOF_RENAMEONCOLLISION", FOF_RENAMEONCOLLISION},
    {"FOF_SILENT", FOF_SILENT},
    {"FOF_SIMPLEPROGRESS", FOF_SIMPLEPROGRESS},
};

// SHFileOperation's own code for a cancel, which no header defines.
constexpr int OperationCancelled = 0x75;

// Nothing when a blank name comes before another: the shell would take it for the end of the list, or for the current
// folder. Nor for half a character, which would swallow the zero after its name.
std::optional<TArrayStrings> SplitFileList(std::string_view text)
{
    TArrayStrings names = SplitAtBars(text);
    while (!names.empty() && IsBlank(names.back()))
        names.pop_back();
    if (std::ranges::any_of(names, IsBlank) || EndsInHalfCharacter(text))
        return std::nullopt;
    return names;
}

// False when the user cancelled.
bool RunOperation(UINT function, const TArrayStrings& sources, const TArrayStrings& destinations, ZStringView title,
                  FILEOP_FLAGS flags)
{
    std::ranges::for_each(sources, RequireWithinMaxPath);
    std::ranges::for_each(destinations, RequireWithinMaxPath);
    const std::string from = ZeroSeparatedList(sources);
    const std::string to = ZeroSeparatedList(destinations);

    SHFILEOPSTRUCTA operation{};
    operation.hwnd = GetActiveWindow();
    operation.wFunc = function;
    operation.pFrom = sources.empty() ? nullptr : from.c_str();
    operation.pTo = destinations.empty() ? nullptr : to.c_str();
    operation.fFlags = flags;
    operation.lpszProgressTitle = title.c_str();

    const int code = CallWithTrapsMasked(SHFileOperationA, &operation);
    if (code != 0 && code != ERROR_CANCELLED && code != OperationCancelled)
        throw std::runtime_error(DescribeShellError(function, code));
    return code == 0 && !operation.fAnyOperationsAborted;
}

} // namespace

bool FileOperationActionExec(const Action& action, Text operation, Text sourceList, Text destinationList, Text title,
                             Text options, Variable result)
{
    const auto function = ValueNamed(operation, Operations);
    const auto sources = SplitFileList(sourceList);
    const auto destinations = SplitFileList(destinationList);
    if (!function || !sources || !destinations)
        return action.FailWithInvalidArguments(result);

    return Attempt<std::runtime_error>(result, [&] {
        const bool completed = RunOperation(*function, *sources, *destinations, title, FlagsNamedIn(options, Options));
        result.Set(completed ? "True" : "Cancel");
    });
}

} // namespace tl
