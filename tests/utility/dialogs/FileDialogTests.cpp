#include "platform/CodePage.h"
#include "platform/ShellNamespace.h"
#include "tests/support/BitmapFile.h"
#include "tests/support/PluginTest.h"
#include "tests/support/User.h"

#include <commdlg.h>
#include <dlgs.h>

namespace tl
{

namespace
{

HWND Control(int id)
{
    return Dialog() ? FindDescendant(Dialog(), [=](HWND window) { return GetDlgCtrlID(window) == id; }) : nullptr;
}

User::Step TypeName(const char* text)
{
    return [=] { return SetWindowTextA(Control(cmb13) ? Control(cmb13) : Control(edt1), text); };
}

HWND ControlOfClass(std::string_view wanted)
{
    char name[32];
    const auto matches = [&](HWND window) { return GetClassNameA(window, name, sizeof name) && name == wanted; };
    return Dialog() ? FindDescendant(Dialog(), matches) : nullptr;
}

User::Step SelectInNewStyle(const char* name)
{
    return [=] {
        const HWND list = ControlOfClass(WC_LISTVIEWA);
        for (int index = 0; index < ListView_GetItemCount(list); ++index)
        {
            char text[MAX_PATH] = "";
            ListView_GetItemText(list, index, 0, text, sizeof text);
            if (text != std::string(name))
                continue;
            ListView_SetItemState(list, -1, 0, LVIS_SELECTED);
            ListView_SetItemState(list, index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            return true;
        }
        return false;
    };
}

User::Step SelectInOldStyle(const char* name)
{
    return [=] {
        const HWND list = Control(lst1);
        return list && SendMessageA(list, LB_SELECTSTRING, -1, reinterpret_cast<LPARAM>(name)) != LB_ERR &&
               PostMessageA(Dialog(), WM_COMMAND, MAKEWPARAM(lst1, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
    };
}

// Looks at the screen, so a pane that something covers does not pass. JPEG shifts colours a little.
User::Step SeePreview(COLORREF color)
{
    return [=] {
        RECT pane;
        return GetWindowRect(Control(2000), &pane) &&
               (ScreenPixel((pane.left + pane.right) / 2, (pane.top + pane.bottom) / 2) & 0xF0F0F0) ==
                   (color & 0xF0F0F0);
    };
}

void MakeMetafile(const char* name, COLORREF color)
{
    const HDC dc = CreateEnhMetaFileA(nullptr, name, nullptr, nullptr);
    SelectObject(dc, CreateSolidBrush(color));
    Rectangle(dc, 0, 0, 100, 100);
    DeleteEnhMetaFile(CloseEnhMetaFile(dc));
}

} // namespace

TEST_CASE_FIXTURE(PluginTest, "choosing files in the real dialogs")
{
    MakeFile("in\\a b.txt");
    MakeFile("in\\c.txt");
    const auto choose = [&](const char* action, const char* options, const char* typed, int button = IDOK) {
        const User user{TypeName(typed), ClickButton(button)};
        return Run(action, {"", "dat", "Text|*.txt", "", PathOf("in\\"), "Title", options});
    };
    CHECK(choose("tlOpenFileDialog", "", "c.txt") == R"(R=C:\scratch\in\c.txt)");
    CHECK(choose("tlOpenFileDialog", "ofAllowMultiSelect", "a b.txt") == R"(R0=C:\scratch\in\a b.txt)");
    CHECK(choose("tlOpenImageDialog", "ofAllowMultiSelect", R"("a b.txt" "c.txt")") ==
          R"(R0=C:\scratch\in\a b.txt; R1=C:\scratch\in\c.txt)");
    CHECK(choose("tlOpenFileDialog", "ofAllowMultiSelect ofOldStyleDialog", "c.txt") == R"(R0=C:\scratch\in\c.txt)");
    CHECK(choose("tlSaveFileDialog", "ofAllowMultiSelect", "new.x") == R"(R=C:\scratch\in\new.x)");
    CHECK(choose("tlSaveImageDialog", "", "new.x", IDCANCEL) == "R=False");
}

// Wine's old-style list takes one selection only.
TEST_CASE_FIXTURE(PluginTest, "several files in the old style")
{
    FAKE(GetOpenFileNameW, [](OPENFILENAMEW* dialog) {
        wcscpy(dialog->lpstrFile, L"C:\\ a.txt LONGNA~1.TXT");
        dialog->nFileOffset = 4;
        return TRUE;
    });
    CHECK(Run("tlOpenFileDialog", {"", "", "", "", "", "", "ofAllowMultiSelect,ofOldStyleDialog"}) ==
          R"(R0=C:\a.txt; R1=C:\LONGNA~1.TXT)");
}

TEST_CASE_FIXTURE(PluginTest, "what each dialog is asked for")
{
    std::string asked;
    const auto narrow = [](const wchar_t* text) { return text ? WideToAnsi(text) : ""; };
    const auto record = [&](OPENFILENAMEW* dialog) {
        std::string filters;
        for (const wchar_t* text = dialog->lpstrFilter; text && *text; text += wcslen(text) + 1)
            filters += narrow(text) + '/';
        asked = Format("%s %d %s|%s|%s|%d|%s|%s", ToHex(dialog->Flags & ~(OFN_ENABLEHOOK | OFN_ENABLETEMPLATE)),
                       dialog->FlagsEx, narrow(dialog->lpstrFile), narrow(dialog->lpstrDefExt), filters,
                       dialog->nFilterIndex, narrow(dialog->lpstrInitialDir), narrow(dialog->lpstrTitle));
        return FALSE;
    };
    FAKE(GetOpenFileNameW, record);
    FAKE(GetSaveFileNameW, record);

    Run("tlOpenFileDialog", {"a.txt", "txt", "Text|*.txt;*.me|All|*.*", 2, "C:\\Data\\", "Pick", "ofnochangedir"});
    CHECK(asked == "80004 0 a.txt|txt|Text/*.txt;*.me/All/*.*/|2|C:\\Data|Pick");

    const char* everyOption =
        "ofOverwritePrompt ofNoChangeDir ofNoValidate ofAllowMultiSelect ofPathMustExist "
        "ofFileMustExist ofCreatePrompt ofShareAware ofNoReadOnlyReturn ofNoTestFileCreate "
        "ofNoNetworkButton ofNoLongNames ofOldStyleDialog ofNoDereferenceLinks ofEnableIncludeNotify "
        "ofEnableSizing ofDontAddToRecent ofForceShowHidden ofExNoPlacesBar";
    for (const auto& [action, flags] : {std::pair{"tlOpenFileDialog", "1257FB0C"},
                                        {"tlOpenImageDialog", "1297FB0C"},
                                        {"tlSaveFileDialog", "1297C10E"},
                                        {"tlSaveImageDialog", "1297C10E"}})
    {
        CHECK(Run(action, {"", "", "", "abc", "C:\\", "", everyOption}) == "R=False");
        CHECK(asked == Concat(flags, " 1 |||1|C:\\|"));
    }
}

TEST_CASE_FIXTURE(PluginTest, "the picture dialogs show the selected picture")
{
    for (const std::string name : {"a.bmp", "b.jpg", "c.gif", "d.png", "g.ico"})
        MakeFile(name, ReadSourceFile("tests/utility/dialogs/pictures/" + name));
    MakeMetafile("e.emf", Green);
    MakeFile("f.png", "no picture");
    {
        const User user{
            SelectInNewStyle("a.bmp"), SeePreview(Red),   SelectInNewStyle("b.jpg"), SeePreview(Green),
            SelectInNewStyle("c.gif"), SeePreview(Blue),  SelectInNewStyle("d.png"), SeePreview(Red),
            SelectInNewStyle("e.emf"), SeePreview(Green), SelectInNewStyle("f.png"), SeePreview(White),
            SelectInNewStyle("g.ico"), SeePreview(Blue),  ClickButton(IDOK),
        };
        CHECK(ResultOf("tlOpenImageDialog", {"", "", "", "", Folder, "", ""}) == PathOf("g.ico"));
    }
    const User user{SelectInOldStyle("d.png"), SeePreview(Red), ClickButton(IDCANCEL)};
    CHECK(ResultOf("tlSaveImageDialog", {"", "", "All|*.*", "", Folder, "", "ofOldStyleDialog"}) == "False");
}

TEST_CASE_FIXTURE(PluginTest, "the folder dialog")
{
    UINT flags = 0;
    bool hasRoot = false;
    FAKE(SHBrowseForFolderA, [&](BROWSEINFOA* dialog) {
        flags = dialog->ulFlags;
        hasRoot = dialog->pidlRoot;
        return SHBrowseForFolderA(dialog);
    });
    {
        const auto selectRoot = [] {
            const HWND tree = ControlOfClass(WC_TREEVIEWA);
            return TreeView_SelectItem(tree, TreeView_GetRoot(tree));
        };
        const User user{selectRoot, ClickButton(IDOK)};
        CHECK(ResultOf("tlFolderDialog", {"Pick", Folder, "bif_editbox"}) == Folder);
        CHECK(flags == 0x1);
    }
    const User user{ClickButton(IDCANCEL)};
    CHECK(Run("tlFolderDialog",
              {"", MakeFile("file"),
               "BIF_EDITBOX,BIF_NEWDIALOGSTYLE BIF_UAHINT BIF_NONEWFOLDERBUTTON+BIF_BROWSEINCLUDEFILES"}) == "R=False");
    CHECK(flags == 0x4351);
    CHECK_FALSE(hasRoot);
}

} // namespace tl
