#include "platform/ForeignCall.h"
#include "platform/Paths.h"
#include "platform/ShellLists.h"
#include "utility/Actions.h"
#include "utility/common/NamedValues.h"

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

// Nothing when an empty name comes before another: the shell would take it for the end of the list.
std::optional<TArrayStrings> SplitFileList(std::string_view text)
{
    TArrayStrings names = SplitAtBars(IsBlank(text) ? "" : text);
    while (!names.empty() && names.back().empty())
        names.pop_back();
    return std::ranges::count(names, "") == 0 ? std::optional(std::move(names)) : std::nullopt;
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
        throw ESystemError(code);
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

    return Attempt<ESystemError>(result, [&] {
        const bool completed = RunOperation(*function, *sources, *destinations, title, FlagsNamedIn(options, Options));
        result.Set(completed ? "True" : "Cancel");
    });
}

} // namespace tl
