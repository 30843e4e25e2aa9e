#include "tests/support/PluginTest.h"

#include <algorithm>

namespace tl
{

TEST_CASE_FIXTURE(PluginTest, "each library exports the seven entry points and needs nothing but Windows")
{
    for (const Plugin& plugin : Plugins)
    {
        CHECK(ExportedNames(plugin.Module()) ==
              std::vector<std::string>{"nbExecAction", "nbInitPlugIn", "nbMessage", "nbRegisterInterfaceAccess",
                                       "nbRegisterPlugIn", "nbRegisterScriptProcessor", "nbRegisterStreamAccess"});
        for (const std::string& library : ImportedLibraries(plugin.Module()))
            CHECK_MESSAGE(FileExists("C:\\windows\\system32\\" + library), library);
        CHECK_NOTHROW(plugin.Call("nbMessage", "any", "thing"));
    }
}

TEST_CASE_FIXTURE(PluginTest, "the libraries introduce themselves")
{
    CHECK(Utility().Name == "tlUtil");
    CHECK(Utility().Author == "Corin Halvard");
    CHECK(Utility().Hint == "This plugin contain a miscellanea collection of useful actions that cannot be missing on "
                            "your publications. Deal with strings, make shortcuts, extend NeoBook dialogs, etc.");
    CHECK(Watcher().Name == "tlHarkle");
    CHECK(Watcher().Author == "Corin Halvard");
    CHECK(Watcher().Hint == "This plugin monitors shell changes and notifies your publication. This include files and "
                            "folders being modified, created, renamed, or deleted, drives being added or removed, "
                            "media being inserted or removed from removable media drives, and more.");
}

TEST_CASE_FIXTURE(PluginTest, "nbInitPlugIn frees the texts that it replaces")
{
    std::vector<HGLOBAL> freed;
    FAKE(GlobalFree, [&](HGLOBAL block) {
        freed.push_back(block);
        return GlobalFree(block);
    });
    const HGLOBAL old = GlobalAlloc(GMEM_FIXED, 4);
    HGLOBAL name = old, author = nullptr, hint = nullptr;
    Utility().Call("nbInitPlugIn", MainWindow(), &name, &author, &hint);
    CHECK(freed == std::vector{old});
    CHECK(GlobalSize(name) == sizeof "tlUtil");
}

// Publications depend on every row, so the lists in these two files only ever grow.
TEST_CASE_FIXTURE(PluginTest, "the catalogues are the published ones")
{
    const auto check = [](const Plugin& plugin, const char* file) {
        const auto published = LinesOf(ReadSourceFile(file));
        REQUIRE(plugin.Rows.size() == published.size());
        for (auto line = published.begin(); const Plugin::Row& row : plugin.Rows)
        {
            std::string kinds;
            for (const int kind : row.Kinds)
                kinds += ToDecimal(kind);
            CHECK(Format("%d|%s|%s|%d|%s", row.Number, row.Name, kinds, row.ParamCount, row.Hint) == *line++);
        }
    };
    check(Utility(), "tests/utility/catalogue.txt");
    check(Watcher(), "tests/watcher/catalogue.txt");
}

TEST_CASE_FIXTURE(PluginTest, "a number outside the catalogue does nothing")
{
    for (const int number : {0, -1, 188, INT_MIN, INT_MAX})
        CHECK_FALSE(Utility().Exec(number, nullptr));
    for (const int number : {0, -1, 26})
        CHECK_FALSE(Watcher().Exec(number, nullptr));
    CHECK(TakeTrace() == "");
}

TEST_CASE_FIXTURE(PluginTest, "failures are reported while another plug-in's GCC run-time comes and goes")
{
    MakeFile("relative\\file");
    const auto checkFailures = [&] {
        CHECK(Run("tlHexToDecimal", {"zz"}) == Raised("'$zz' is not a valid integer value"));
        CHECK(Run("tlHarkleOptions", {ResultOf("tlHarkleCreate"), "WatchFolder=relative"}) == Raised("Invalid folder"));
    };
    const HMODULE runtime = LoadLibraryA(BuiltFixture("runtime\\libgcc_s_dw2-1.dll").c_str());
    REQUIRE(runtime);
    checkFailures();
    Reload();
    checkFailures();
    FreeLibrary(runtime);
    FreeLibrary(runtime); // it holds a reference to itself
    CHECK_FALSE(GetModuleHandleA("libgcc_s_dw2-1.dll"));
    checkFailures();
}

} // namespace tl
