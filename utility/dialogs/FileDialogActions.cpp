#include "bridge/Dialogs.h"
#include "platform/CodePage.h"
#include "platform/Paths.h"
#include "platform/ShellLists.h"
#include "utility/Actions.h"
#include "utility/common/NamedValues.h"
#include "utility/dialogs/PicturePreview.h"

#include <shlwapi.h>

namespace tl
{

namespace
{

constexpr NamedValue Options[] = {
    {"ofOverwritePrompt", OFN_OVERWRITEPROMPT},
    {"ofNoChangeDir", OFN_NOCHANGEDIR},
    {"ofNoValidate", OFN_NOVALIDATE},
    {"ofAllowMultiSelect", OFN_ALLOWMULTISELECT},
    {"ofPathMustExist", OFN_PATHMUSTEXIST},
    {"ofFileMustExist", OFN_FILEMUSTEXIST},
    {"ofCreatePrompt", OFN_CREATEPROMPT},
    {"ofShareAware", OFN_SHAREAWARE},
    {"ofNoReadOnlyReturn", OFN_NOREADONLYRETURN},
    {"ofNoTestFileCreate", OFN_NOTESTFILECREATE},
    {"ofNoNetworkButton", OFN_NONETWORKBUTTON},
    {"ofNoLongNames", OFN_NOLONGNAMES},
    {"ofNoDereferenceLinks", OFN_NODEREFERENCELINKS},
    {"ofEnableIncludeNotify", OFN_ENABLEINCLUDENOTIFY},
    {"ofEnableSizing", OFN_ENABLESIZING},
    {"ofDontAddToRecent", OFN_DONTADDTORECENT},
    {"ofForceShowHidden", OFN_FORCESHOWHIDDEN},
};

constexpr NamedValue ExtendedOptions[] = {{"ofExNoPlacesBar", OFN_EX_NOPLACESBAR}};

struct DialogKind
{
    bool Saves;
    bool HasPreview;
    DWORD IgnoredFlags;
};

constexpr DWORD IgnoredBySaving =
    OFN_ALLOWMULTISELECT | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_CREATEPROMPT | OFN_ENABLEINCLUDENOTIFY;

constexpr DialogKind OpenDialog{false, false, OFN_OVERWRITEPROMPT | OFN_ENABLESIZING};
constexpr DialogKind OpenPictureDialog{false, true, OFN_OVERWRITEPROMPT | OFN_ENABLEINCLUDENOTIFY};
constexpr DialogKind SaveDialog{true, false, IgnoredBySaving};
constexpr DialogKind SavePictureDialog{true, true, IgnoredBySaving};

// The offsets that the dialog answers with have 16 bits.
constexpr std::size_t SelectionCapacity = 65519;

const wchar_t* NilWhenEmpty(const std::wstring& text)
{
    return text.empty() ? nullptr : text.c_str();
}

// One file comes as its full path. Several come as their folder and their names, parted by zeros in the new
// style and by spaces in the old.
TArrayStrings ChosenFiles(const OPENFILENAMEW& dialog)
{
    const std::wstring_view buffer(dialog.lpstrFile, dialog.nMaxFile);
    const char separator = dialog.Flags & OFN_EXPLORER ? '\0' : ' ';
    if (dialog.nFileOffset == 0 || buffer.at(dialog.nFileOffset - 1) != separator)
        return {WideToAnsi(dialog.lpstrFile)};

    const std::string folder = WithTrailingBackslash(WideToAnsi(buffer.substr(0, dialog.nFileOffset - 1)));
    std::wstring_view names = buffer.substr(dialog.nFileOffset);
    names = names.substr(0, separator == ' ' ? names.find(L'\0') : names.find({L"\0\0", 2}));

    TArrayStrings files = SplitText({&separator, 1}, WideToAnsi(names));
    std::erase(files, "");
    for (std::string& file : files)
        file = PathIsRelativeA(file.c_str()) ? folder + file : file;
    return files;
}

// Without a hook the system shows the new style even when OFN_EXPLORER is off.
UINT_PTR CALLBACK OldStyleHook(HWND, UINT message, WPARAM, LPARAM) noexcept
{
    return message == WM_INITDIALOG;
}

bool ShowFileDialog(const DialogKind& kind, Text fileName, Text defaultExtension, Text filter, Number filterIndex,
                    Text initialFolder, Text title, Text options, Variable result)
{
    const std::wstring filterList = AnsiToWide(ZeroSeparatedList(SplitAtBars(filter)));
    const std::wstring folder = AnsiToWide(WithoutTrailingBackslash(initialFolder));
    const std::wstring caption = AnsiToWide(title);
    const std::wstring extension = AnsiToWide(defaultExtension);
    std::wstring buffer = AnsiToWide(fileName.size() < MAX_PATH ? fileName : "");
    buffer.resize(SelectionCapacity);
    const bool oldStyle = options.find("ofOldStyleDialog") != options.npos;

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.lpstrFilter = filter.empty() ? nullptr : filterList.c_str();
    dialog.nFilterIndex = ParseWholeNumber(filterIndex).value_or(1);
    dialog.lpstrFile = buffer.data();
    dialog.nMaxFile = buffer.size();
    dialog.lpstrInitialDir = NilWhenEmpty(folder);
    dialog.lpstrTitle = NilWhenEmpty(caption);
    dialog.lpstrDefExt = NilWhenEmpty(extension);
    dialog.lpfnHook = oldStyle ? OldStyleHook : nullptr;
    dialog.Flags = (FlagsNamedIn(options, Options) & ~kind.IgnoredFlags) | OFN_HIDEREADONLY |
                   (oldStyle ? OFN_ENABLEHOOK : OFN_EXPLORER);
    dialog.FlagsEx = FlagsNamedIn(options, ExtendedOptions);

    PicturePreview preview;
    if (kind.HasPreview)
        preview.AttachTo(dialog);

    if (!ShowDialog(kind.Saves ? GetSaveFileNameW : GetOpenFileNameW, dialog))
        result.SetBoolean(false);
    else if (dialog.Flags & OFN_ALLOWMULTISELECT)
        result.SetList(ChosenFiles(dialog));
    else
        result.Set(WideToAnsi(buffer.c_str()));
    return true;
}

} // namespace

bool OpenFileDialogActionExec(const Action&, Text file, Text extension, Text filter, Number index, Text folder,
                              Text title, Text options, Variable result)
{
    return ShowFileDialog(OpenDialog, file, extension, filter, index, folder, title, options, result);
}

bool SaveFileDialogActionExec(const Action&, Text file, Text extension, Text filter, Number index, Text folder,
                              Text title, Text options, Variable result)
{
    return ShowFileDialog(SaveDialog, file, extension, filter, index, folder, title, options, result);
}

bool OpenImageDialogActionExec(const Action&, Text file, Text extension, Text filter, Number index, Text folder,
                               Text title, Text options, Variable result)
{
    return ShowFileDialog(OpenPictureDialog, file, extension, filter, index, folder, title, options, result);
}

bool SaveImageDialogActionExec(const Action&, Text file, Text extension, Text filter, Number index, Text folder,
                               Text title, Text options, Variable result)
{
    return ShowFileDialog(SavePictureDialog, file, extension, filter, index, folder, title, options, result);
}

} // namespace tl
