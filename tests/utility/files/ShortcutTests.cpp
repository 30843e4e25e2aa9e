#include "platform/ShellNamespace.h"
#include "tests/support/PluginTest.h"

namespace tl
{

TEST_CASE_FIXTURE(PluginTest, "a shortcut is written and read back")
{
    const std::string arguments(300, 'x');
    CheckCases({
        {"tlAddShortcut", {Folder, MakeFile("sub\\target.txt"), arguments, "Notes", "About"}, "R=True"},
        {"tlGetShortcut",
         {"Notes.lnk"},
         R"(R0=C:\scratch\sub\target.txt; R1=)" + arguments +
             R"(; R2=C:\scratch\sub; R3=About; R4=; R5=0; R6=SW_SHOWNORMAL; R7=)"},
        {"tlAddShortcut", {Folder + "\\", Folder, "", "Notes", ""}, "R=True"},
        {"tlGetShortcut", {"Notes.lnk"}, R"(R0=C:\scratch; R1=; R2=C:\; R3=; R4=; R5=0; R6=SW_SHOWNORMAL; R7=)"},
        {"tlAddShortcut", {"missing", Folder, "", "Notes", ""}, InvalidArguments("tlAddShortcut")},
        {"tlAddShortcut", {Folder, "missing", "", "Notes", ""}, InvalidArguments("tlAddShortcut")},
        {"tlGetShortcut", {"missing.lnk"}, InvalidArguments("tlGetShortcut")},
    });

    CHECK(IsReported(Run("tlGetShortcut", {MakeFile("text.lnk", "no link")})));
    const UniqueHandle lock = TryOpenFile("Notes.lnk", GENERIC_READ, 0);
    CHECK(Run("tlAddShortcut", {Folder, Folder, "", "Notes", ""}) == SystemFailure(ERROR_SHARING_VIOLATION));
}

TEST_CASE_FIXTURE(PluginTest, "hot keys, show commands and icons of a shortcut")
{
    ComPtr<IShellLinkA> link;
    REQUIRE(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(link.Put())) == S_OK);
    link->SetPath(Folder.c_str());
    link->SetIconLocation("C:\\icons.dll", -3);

    const std::tuple<WORD, int, const char*> cases[] = {
        {0x0674, 3, "R6=SW_SHOWMAXIMIZED; R7=CTRL+ALT+F5"},
        {0x0167, 7, "R6=SW_SHOWMINNOACTIVE; R7=SHIFT+7"},
        {0x0822, 2, "R6=SW_UNKNOW; R7=Extended+PgDn"},
        {0x0200, 1, "R6=SW_SHOWNORMAL; R7=CTRL+"},
        {0x005A, 1, "R6=SW_SHOWNORMAL; R7=Z"},
        {VK_OEM_COMMA, 1, "R6=SW_SHOWNORMAL; R7=,"},
    };
    for (const auto& [hotKey, showCommand, ending] : cases)
    {
        link->SetHotkey(hotKey);
        // Wine does not load the show command, so the link gets it beforehand.
        FAKE(CoCreateInstance, [&](REFCLSID classId, IUnknown* outer, DWORD context, REFIID id, void** object) {
            CoCreateInstance(classId, outer, context, id, object);
            return static_cast<IShellLinkA*>(*object)->SetShowCmd(showCommand);
        });
        REQUIRE(QueryInterface<IPersistFile>(link.Get())->Save(L"C:\\scratch\\a.lnk", false) == S_OK);
        CHECK(Run("tlGetShortcut", {"a.lnk"}) ==
              Concat(R"(R0=C:\scratch; R1=; R2=; R3=; R4=C:\icons.dll; R5=-3; )", ending));
    }
}

} // namespace tl
