// Names that the code page cannot hold, by each way in which they reach a script.

#include "platform/ShellNamespace.h"
#include "tests/support/PluginTest.h"
#include "tests/support/User.h"

#include <commdlg.h>
#include <dlgs.h>
#include <shellapi.h>
#include <shlwapi.h>

namespace tl
{

namespace
{

// A full-width backslash, asterisk, bar and colon, a character of two units, and one that the code page has.
const std::wstring Name = L"a..\uFF3C\uFF0A\uFF5C\uFF1A\U0001F600caf\u00E9";
const std::wstring Path = L"C:\\scratch\\" + Name;
const std::string NarrowName = "a..?????caf\xE9";
const std::string NarrowPath = "C:\\scratch\\" + NarrowName;

class OutsideNameTest : public PluginTest
{
public:
    OutsideNameTest()
    {
        MakeFile("file");
        REQUIRE(MoveFileW(L"file", Path.c_str()));
    }

    ~OutsideNameTest() override { DeleteFileW(Path.c_str()); }
};

} // namespace

TEST_CASE_FIXTURE(OutsideNameTest, "from the watcher and the clipboard")
{
    Run("tlHarkleCreate");
    Run("tlOnHarkleFileCreate", {1, "", "Id", "A"});
    Run("tlHarkleEvents", {1, "FileCreate=1"});
    Run("tlHarkleOptions", {1, "Active=1;WatchSubfolders=1;WatchFolder=" + Folder});
    SHChangeNotify(SHCNE_CREATE, SHCNF_PATHW, Path.c_str(), nullptr);
    PumpMessages();
    CHECK(GetVariable("A") == NarrowPath);

    // Half of a pair is a character that the code page lacks, too.
    const std::wstring names = Path + L'\0' + L"a\xDC00z" + L'\0' + L'\0';
    const std::string list = Concat(BytesOf(DROPFILES{.pFiles = sizeof(DROPFILES), .fWide = true}),
                                    std::string_view(reinterpret_cast<const char*>(names.data()), 2 * names.size()));
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, list.size());
    list.copy(static_cast<char*>(GlobalLock(block)), list.size());
    GlobalUnlock(block);
    REQUIRE((OpenClipboard(MainWindow()) && EmptyClipboard() && SetClipboardData(CF_HDROP, block) && CloseClipboard()));
    CHECK(Run("tlFilesFromClipboard", {"L", "N"}) == "N=0; L0=" + NarrowPath + "; L1=a?z; N=2");
}

TEST_CASE_FIXTURE(OutsideNameTest, "from the dialogs")
{
    const auto type = [] {
        const auto isNameBox = [](HWND window) {
            return GetDlgCtrlID(window) == cmb13 || GetDlgCtrlID(window) == edt1;
        };
        return Dialog() && SetWindowTextW(FindDescendant(Dialog(), isNameBox), Name.c_str());
    };
    for (const char* action : {"tlOpenFileDialog", "tlSaveImageDialog"})
    {
        const User user{type, ClickButton(IDOK)};
        CHECK(ResultOf(action, {"", "", "", "", Folder, "", ""}) == NarrowPath);
    }

    FAKE(SHBrowseForFolderA, [](BROWSEINFOA*) { return ILCreateFromPathW(Path.c_str()); });
    CHECK(ResultOf("tlFolderDialog", {"", "", ""}) == NarrowPath);
    FAKE(ChooseFontW, [](CHOOSEFONTW* dialog) { return wcscpy(dialog->lpLogFont->lfFaceName, Name.c_str()), TRUE; });
    Run("tlFontDialog", {""});
    CHECK(GetVariable("R1") == NarrowName);
}

TEST_CASE_FIXTURE(OutsideNameTest, "from shortcuts, short names, file types and windows")
{
    ComPtr<IShellLinkW> link;
    REQUIRE(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(link.Put())) == S_OK);
    link->SetPath(Path.c_str());
    link->SetWorkingDirectory(Path.c_str());
    QueryInterface<IPersistFile>(link.Get())->Save(L"C:\\scratch\\a.lnk", false);
    Run("tlGetShortcut", {"a.lnk"});
    CHECK(GetVariable("R0") == NarrowPath);
    CHECK(GetVariable("R2") == NarrowPath);

    WIN32_FIND_DATAA found;
    REQUIRE(UniqueSearch(FindFirstFileA("a..*", &found)).Get());
    CHECK(ResultOf("tlFileLongPath", {PathOf(found.cAlternateFileName)}) == NarrowPath);

    for (const auto& [key, value] :
         {std::pair{L".outside", std::wstring(L"Outside")}, {L"Outside\\shell\\open\\command", L"notepad.exe " + Name}})
        SHSetValueW(HKEY_CLASSES_ROOT, key, nullptr, REG_SZ, value.c_str(), 2 * value.size() + 2);
    Run("tlGetFileAssociatedInfo", {".outside", "P", "C"});
    CHECK(GetVariable("C") == "notepad.exe " + NarrowName);

    // Wine narrows a type's name by itself, even for this call.
    FAKE(SHGetFileInfoW, [](const wchar_t*, DWORD, SHFILEINFOW* file, auto...) {
        return wcscpy(file->szTypeName, Name.c_str()), TRUE;
    });
    CHECK(ResultOf("tlFileTypeName", {"a.outside"}) == NarrowName);

    const Unique<HWND, DestroyWindow> window(
        CreateWindowW(L"STATIC", Name.c_str(), 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr));
    CHECK(ResultOf("tlGetWindowText", {window.Get()}) == NarrowName);
}

TEST_CASE_FIXTURE(OutsideNameTest, "from the current and the temporary folder")
{
    DeleteFileW(Path.c_str());
    REQUIRE((CreateDirectoryW(Path.c_str(), nullptr) && SetCurrentDirectoryW(Path.c_str())));
    SetEnvironmentVariableW(L"TMP", Path.c_str());
    CHECK(ResultOf("tlParentDir", {"name"}) == NarrowPath + '\\');
    CHECK(ResultOf("tlTempFilePath", {""}).starts_with(NarrowPath + "\\{"));
    SetEnvironmentVariableW(L"TMP", nullptr);
    SetCurrentDirectoryA(Folder.c_str());
    RemoveDirectoryW(Path.c_str());
}

} // namespace tl
