#include "tests/support/PluginTest.h"

#include <shlobj.h>
#include <shlwapi.h>

namespace tl
{

namespace
{

constexpr const char* Program = "C:\\windows\\notepad.exe";

// "type:data", or "none".
std::string ClassValue(const std::string& key, const char* name = nullptr)
{
    char data[256] = "";
    DWORD type, size = sizeof data;
    if (SHGetValueA(HKEY_CURRENT_USER, ("Software\\Classes\\" + key).c_str(), name, &type, data, &size) !=
        ERROR_SUCCESS)
        return "none";
    return Format("%d:%s", type, data);
}

} // namespace

TEST_CASE_FIXTURE(PluginTest, "a file type is registered, found and unregistered")
{
    int notices = 0;
    FAKE(SHChangeNotify, [&](LONG event, auto...) { notices += event == SHCNE_ASSOCCHANGED; });
    const std::vector<Param> type{"My.Doc", "My document", Program, ".mydoc"};

    CHECK(Run("tlUnregisterFileExtension", type) == "R=False (false)");
    HKEY key;
    CHECK(RegOpenKeyA(HKEY_CURRENT_USER, "Software\\Classes\\.mydoc", &key) == ERROR_FILE_NOT_FOUND);
    CHECK(Run("tlIsFileExtensionRegistered", type) == "R=False (false)");

    CHECK(Run("tlRegisterFileExtension", type) == "R=True");
    CHECK(ClassValue("My.Doc", "FriendlyTypeName") == "1:My document");
    CHECK(ClassValue("My.Doc", "AppUserModelID") == "1:My.Doc.ModelID");
    CHECK(ClassValue("My.Doc\\DefaultIcon") == R"(1:C:\windows\notepad.exe,0)");
    CHECK(ClassValue("My.Doc\\CurVer") == "1:My.Doc");
    CHECK(ClassValue("My.Doc\\shell") == "1:Open");
    CHECK(ClassValue("My.Doc\\shell\\Open\\Command") == R"(1:"C:\windows\notepad.exe" "%1")");
    CHECK(ClassValue(".mydoc") == "1:My.Doc");
    CHECK(ClassValue(".mydoc\\OpenWithProgids", "My.Doc") == "0:");
    CHECK(Run("tlIsFileExtensionRegistered", {"My.Doc", "", Program, ".other"}) == "R=True");
    CHECK(Run("tlIsFileExtensionRegistered", {"inifile", "", Program, ""}) == "R=True");

    CHECK(Run("tlRegisterFileExtension", {"Other.Doc", "", Program, ".mydoc"}) == "R=True");
    CHECK(Run("tlUnregisterFileExtension", type) == "R=True");
    CHECK(ClassValue("My.Doc\\CurVer") == "none");
    CHECK(ClassValue(".mydoc\\OpenWithProgids", "My.Doc") == "none");
    CHECK(ClassValue(".mydoc") == "1:Other.Doc");
    CHECK(notices == 3);
}

TEST_CASE_FIXTURE(PluginTest, "names that would reach the root of the classes are refused")
{
    Run("tlRegisterFileExtension", {"Kept.Doc", "", Program, ".kept"});
    for (const char* action : {"tlRegisterFileExtension", "tlUnregisterFileExtension"})
    {
        CHECK(Run(action, {"Kept.Doc", "", "missing.exe", ".kept"}) == MissingFile("missing.exe"));
        for (const char* name : {"", " ", "\\", "\\Kept.Doc", "Kept.Doc\\"})
        {
            CheckCases({{action, {name, "", Program, ".kept"}, InvalidArguments(action)},
                        {action, {"Kept.Doc", "", Program, name}, InvalidArguments(action)},
                        {"tlIsFileExtensionRegistered", {name, "", Program, ".kept"}, "R=False (false)"}});
        }
    }
    CHECK(ClassValue("Kept.Doc\\CurVer") == "1:Kept.Doc");
}

TEST_CASE_FIXTURE(PluginTest, "the program that opens an extension")
{
    CHECK(Run("tlGetFileAssociatedInfo", {".ini", "P", "C"}).ends_with("; R=True"));
    CHECK(GetVariable("P").ends_with("notepad.exe"));
    CHECK(GetVariable("C").find("%1") != std::string::npos);
    CHECK(Run("tlGetFileAssociatedInfo", {".unheard-of", "P", "C"}) == "R=False (false)");
}

} // namespace tl
