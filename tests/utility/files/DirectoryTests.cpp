#include "tests/support/PluginTest.h"

namespace tl
{

namespace
{

// Wine makes no links, but shows those of Linux as Windows shows its own. The command runs in the current folder.
void RunInLinux(const std::string& command)
{
    std::string line = Format("sh -c \"%s && touch .done\"", command);
    STARTUPINFOA startup{sizeof startup};
    PROCESS_INFORMATION started;
    REQUIRE(
        CreateProcessA("Z:\\bin\\sh", line.data(), nullptr, nullptr, false, 0, nullptr, nullptr, &startup, &started));
    REQUIRE(WaitUntil([] { return DeleteFileA(".done"); }));
}

} // namespace

TEST_CASE_FIXTURE(PluginTest, "sizes and counts of a tree")
{
    for (int size = 1;
         const char* name : {"a.txt", ".profile", "sub\\b.txt", "sub\\deep\\c.dat", ".git\\d.txt", "hidden\\e.txt"})
        MakeFile(name, std::string(std::exchange(size, size * 10), 'x'));
    SetFileAttributesA("hidden", FILE_ATTRIBUTE_HIDDEN);
    CheckCases({
        {"tlDirSize", {Folder, "yes"}, "R=11"},
        {"tlDirSize", {Folder + "\\", "True"}, "R=101111"},
        {"tlDirSize", {"a.txt", ""}, InvalidArguments("tlDirSize")},
        {"tlDirFilesCount", {Folder, "*.txt", ""}, "R=1"},
        {"tlDirFilesCount", {Folder, "*.txt", "1"}, "R=2"},
        {"tlDirFilesCount", {".", "*", "1"}, "R=7"},
        {"tlDirFilesCount", {Folder, "", "1"}, "R=0"},
        {"tlDirFilesCount", {"none", "*", ""}, Reported(R"(The directory "none" not exists)")},
    });
}

TEST_CASE_FIXTURE(PluginTest, "a walk goes below MAX_PATH, and into names that the code page lacks")
{
    std::vector<std::wstring> folders{LR"(\\?\C:\scratch)"};
    for (int depth = 0; depth < 4; ++depth)
    {
        folders.push_back(folders.back() + L'\\' + std::wstring(70, L'\u0416'));
        REQUIRE(CreateDirectoryW(folders.back().c_str(), nullptr));
    }
    const std::wstring file = folders.back() + L"\\file";
    MakeFile("file", "12345");
    REQUIRE(MoveFileW(L"file", file.c_str()));
    CHECK(ResultOf("tlDirSize", {Folder, "1"}) == "5");

    DeleteFileW(file.c_str());
    for (; folders.size() > 1; folders.pop_back())
        RemoveDirectoryW(folders.back().c_str());
}

TEST_CASE_FIXTURE(PluginTest, "a walk follows links, but never into a folder that it is inside")
{
    for (int size = 1; const char* name : {"top\\a.txt", "top\\sub\\b.txt", "elsewhere\\c.txt", "d.txt"})
        MakeFile(name, std::string(std::exchange(size, size * 10), 'x'));
    const auto check = [&](const char* target, const std::string& link, const char* size, const char* count) {
        INFO(link);
        RunInLinux(Format("ln -s %s %s", target, link));
        CHECK(ResultOf("tlDirSize", {"top", "1"}) == size);
        CHECK(ResultOf("tlDirFilesCount", {"top", "*.txt", "1"}) == count);
        RunInLinux("rm " + link);
    };
    check(".", "top/self", "11", "2");
    check("..", "top/sub/back", "11", "2");
    check("..", "top/above", "1111", "4");
    check("../elsewhere", "top/away", "111", "3");
    check("sub", "top/twin", "21", "3");
}

TEST_CASE_FIXTURE(PluginTest, "a walk lets messages run and keeps WM_QUIT for the host")
{
    MakeFile("a", "12");
    PostMessageA(MainWindow(), WM_SYSCOMMAND, SC_CLOSE, 0);
    PostQuitMessage(7);
    CHECK(ResultOf("tlDirSize", {Folder, ""}) == "2");
    CHECK_FALSE(IsWindow(MainWindow()));
    CHECK(TakeQuitCode() == 7);
}

TEST_CASE_FIXTURE(PluginTest, "parents and empty folders")
{
    MakeFile("full\\.hidden");
    CreateDirectoryA("empty", nullptr);
    const std::string longFolder = "C:\\" + std::string(200, 'a') + '\\' + std::string(200, 'b') + '\\';
    CheckCases({
        {"tlParentDir", {"C:\\Windows\\notepad.exe"}, "R=C:\\Windows\\"},
        {"tlParentDir", {"name"}, "R=C:\\scratch\\"},
        {"tlParentDir", {""}, "R=C:\\"},
        {"tlParentDir", {longFolder + "c"}, "R=" + longFolder},
        {"tlDirIsEmpty", {"empty"}, "R=True"},
        {"tlDirIsEmpty", {"full"}, "R=False"},
        {"tlDirIsEmpty", {"missing"}, "R=False"},
    });
    CHECK(Run("tlParentDir", {std::string(40'000, 'a')}) == Raised(SystemErrorText(ERROR_FILENAME_EXCED_RANGE)));

    // What Windows answers for the root of a drive that holds nothing.
    FAKE(FindFirstFileW, Failing(ERROR_FILE_NOT_FOUND, INVALID_HANDLE_VALUE));
    CHECK(ResultOf("tlDirIsEmpty", {"C:\\"}) == "True");
}

} // namespace tl
