#include "bridge/Dialogs.h"
#include "platform/Files.h"
#include "platform/ShellNamespace.h"
#include "utility/Actions.h"
#include "utility/common/NamedValues.h"

namespace tl
{

namespace
{

constexpr NamedValue Options[] = {
    {"BIF_EDITBOX", BIF_EDITBOX},
    {"BIF_NEWDIALOGSTYLE", BIF_NEWDIALOGSTYLE},
    {"BIF_UAHINT", BIF_UAHINT},
    {"BIF_NONEWFOLDERBUTTON", BIF_NONEWFOLDERBUTTON},
    {"BIF_BROWSEINCLUDEFILES", BIF_BROWSEINCLUDEFILES},
};

// Empty when the user cancels. The user cannot leave a root folder that exists.
std::string BrowseForFolder(ZStringView title, ZStringView rootFolder, UINT flags)
{
    const UniqueIDList root =
        !IsBlank(rootFolder) && DirectoryExists(rootFolder) ? PathToPidl(rootFolder) : UniqueIDList();
    char displayName[MAX_PATH];
    BROWSEINFOA dialog{};
    dialog.pidlRoot = root.Get();
    dialog.pszDisplayName = displayName;
    dialog.lpszTitle = title.c_str();
    dialog.ulFlags = flags;

    const UniqueIDList choice(ShowDialog(SHBrowseForFolderA, dialog));
    return PidlToPath(choice.Get());
}

} // namespace

bool FolderDialogActionExec(const Action&, Text title, Text rootFolder, Text options, Variable result)
{
    const UINT flags = BIF_RETURNONLYFSDIRS | FlagsNamedIn(options, Options);
    const std::string path = BrowseForFolder(title, rootFolder, flags);
    result.Set(path.empty() ? "False" : path.c_str());
    return true;
}

} // namespace tl
