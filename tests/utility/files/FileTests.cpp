#include "tests/support/PluginTest.h"

#include <shellapi.h>

#include <regex>
#include <set>

namespace tl
{

TEST_CASE_FIXTURE(PluginTest, "each pass of a wipe covers the file with a new block of 1025 bytes")
{
    constexpr std::size_t size = 300'000; // more than one write, and no whole number of blocks
    std::set<std::string> blocks;
    FAKE(FlushFileBuffers, [&](HANDLE file) {
        std::string content(size + 1, '\0');
        DWORD length = 0;
        SetFilePointer(file, 0, nullptr, FILE_BEGIN);
        ReadFile(file, content.data(), content.size(), &length, nullptr);
        CHECK(length == size);
        CHECK(content.compare(0, size - 1025, content, 1025, size - 1025) == 0);
        blocks.insert(content.substr(0, 1025));
        return FlushFileBuffers(file);
    });
    for (const auto& [count, passes] : {std::pair{"0", 3u}, {"abc", 6u}, {"258", 9u}})
    {
        blocks.clear();
        CHECK(Run("tlWipeFile", {MakeFile("secret", std::string(size, 's')), count}) == "R=True");
        CHECK(blocks.size() == passes);
        CHECK_FALSE(FileExists("secret"));
    }
}

TEST_CASE_FIXTURE(PluginTest, "a wipe that fails says so")
{
    CHECK(Run("tlWipeFile", {Folder, 0}) == MissingFile(Folder));
    MakeFile("secret", "text");
    const auto checkFails = [&](const std::string& trace) {
        CHECK(Run("tlWipeFile", {"secret", 0}) == trace);
        CHECK(FileExists("secret"));
    };
    {
        FAKE(WriteFile, Failing(ERROR_DISK_FULL));
        checkFails(SystemFailure(ERROR_DISK_FULL));
    }
    {
        FAKE(FlushFileBuffers, Failing(ERROR_CRC));
        FAKE(CloseHandle, [](HANDLE handle) { return CloseHandle(handle) && Failing(ERROR_BUSY, TRUE)(); });
        checkFails(SystemFailure(ERROR_CRC));
    }
    {
        FAKE(DeleteFileA, Failing(ERROR_ACCESS_DENIED));
        checkFails(SystemFailure(ERROR_ACCESS_DENIED));
    }
    const UniqueHandle reader = TryOpenFile("secret", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE);
    checkFails(Raised(R"(Cannot open file "C:\scratch\secret". )" + SystemErrorText(ERROR_SHARING_VIOLATION)));
}

TEST_CASE_FIXTURE(PluginTest, "file sizes")
{
    {
        const UniqueHandle file = TryOpenFile(MakeFile("huge"), GENERIC_WRITE, 0);
        SetFilePointerEx(file.Get(), {.QuadPart = 5'000'000'000}, nullptr, FILE_BEGIN);
        REQUIRE(SetEndOfFile(file.Get())); // sparse under Wine
    }
    EmbeddedFiles = {{R"(embedded:\\\three)", "abc"}, {R"(embedded:\\\empty)", ""}};
    CheckCases({
        {"tlFileSize", {"huge"}, "R=5000000000"},
        {"tlDirSize", {".", ""}, "R=5000000000"},
        {"tlFileSize", {Folder}, MissingFile(Folder)},
        {"tlFileSize", {R"(embedded:\\\three)"}, "R=3"},
        {"tlFileSize", {R"(embedded:\\\empty)"}, "R=0"},
        {"tlFileSize", {R"(embedded:\\\none)"}, MissingFile(R"(embedded:\\\none)")},
        {"tlFormatBytesSize", {0}, "R=0 bytes"},
        {"tlFormatBytesSize", {-5000}, "R=-5000 bytes"},
        {"tlFormatBytesSize", {"$400"}, "R=1024 bytes"},
        {"tlFormatBytesSize", {1025}, "R=1 KB"},
        {"tlFormatBytesSize", {1075}, "R=1.05 KB"},
        {"tlFormatBytesSize", {1536}, "R=1.5 KB"},
        {"tlFormatBytesSize", {2047}, "R=2 KB"},
        {"tlFormatBytesSize", {1 << 20}, "R=1024 KB"},
        {"tlFormatBytesSize", {1 << 30}, "R=1024 MB"},
        {"tlFormatBytesSize", {LLONG_MAX}, "R=8589934592 GB"},
        {"tlFormatBytesSize", {"1.5"}, InvalidArguments("tlFormatBytesSize")},
    });
}

TEST_CASE_FIXTURE(PluginTest, "temporary, short and long paths")
{
    const std::string stem = R"(C:\\.*\\Temp\\\{[0-9A-F-]{36}\})";
    CHECK(std::regex_match(ResultOf("tlTempFilePath", {".tar.gz"}), std::regex(stem + R"(\.targz)")));
    CHECK(std::regex_match(ResultOf("tlTempFilePath", {". "}), std::regex(stem)));

    const std::string path = MakeFile("a rather long name.text");
    const std::string shortPath = ResultOf("tlFileShortPath", {path});
    CHECK(shortPath.find('~') != std::string::npos);
    CHECK(ResultOf("tlFileLongPath", {shortPath}) == path);
    CHECK(Run("tlFileLongPath", {Folder}) == MissingFile(Folder));

    FAKE(GetLongPathNameW, [](const wchar_t*, wchar_t* buffer, DWORD size) -> DWORD {
        return size <= 600 ? 601 : wcslen(wcscpy(buffer, std::wstring(600, L'x').c_str()));
    });
    CHECK(ResultOf("tlFileLongPath", {path}) == std::string(600, 'x'));
}

TEST_CASE_FIXTURE(PluginTest, "shell file operations")
{
    const std::string a = MakeFile("a"), b = MakeFile("b");
    MakeFile("folder\\other");
    const auto operate = [&](const char* operation, const std::string& from, const std::string& to) {
        return Run("tlFileOperation", {operation, from, to, "", "FOF_NO_UI"});
    };

    CHECK(operate("fo_delete", a, "") == InvalidArguments("tlFileOperation"));
    CHECK(operate("FO_DELETE", a + "||" + b, "") == InvalidArguments("tlFileOperation"));
    CHECK(operate("FO_DELETE", a + "| |" + b, "") == InvalidArguments("tlFileOperation"));
    CHECK(operate("FO_MOVE", a, "|folder") == InvalidArguments("tlFileOperation"));
    CHECK(operate("FO_DELETE", a + std::string(MAX_PATH, ' '), "") == SystemFailure(ERROR_FILENAME_EXCED_RANGE));
    CHECK(IsReported(operate("FO_COPY", PathOf("missing"), PathOf("folder"))));
    CHECK(operate("FO_COPY", a, a) == Reported("The source and the destination are the same file"));
    CHECK(operate("FO_RENAME", a, b) == SystemFailure(ERROR_ALREADY_EXISTS));

    CHECK(operate("FO_COPY", a + "|" + b + "|", PathOf("folder")) == "R=True");
    CHECK(operate("FO_RENAME", a, PathOf("c")) == "R=True");
    CHECK(operate("FO_MOVE", PathOf("c"), PathOf("folder")) == "R=True");
    CHECK(operate("FO_DELETE", b + "| ", " ") == "R=True");
    for (const std::string name : {"a", "b", "c"})
        CHECK((FileExists("folder\\" + name) && !FileExists(name)));
}

TEST_CASE_FIXTURE(PluginTest, "what the shell is asked, and how its answers are told")
{
    int answer = 0;
    FAKE(SHFileOperationA, [&](SHFILEOPSTRUCTA* operation) {
        CHECK(operation->fFlags == 0x3FDD);
        CHECK(operation->pTo == nullptr);
        CHECK(std::string(operation->lpszProgressTitle) == "Title");
        operation->fAnyOperationsAborted = answer == 0;
        SetLastError(ERROR_BUSY);
        return answer;
    });
    const std::pair<int, std::string> cases[] = {
        {0, "R=Cancel"},
        {ERROR_CANCELLED, "R=Cancel"},
        {0x75, "R=Cancel"},
        {ERROR_DISK_FULL, SystemFailure(ERROR_DISK_FULL)},
        {0x7C, Reported("The path of the source or of the destination is not valid")},
        {0x10000, Reported("An error occurred at the destination")},
        {0x10085, Reported("The file is too large for the destination")}};
    for (const auto& [code, trace] : cases)
    {
        answer = code;
        CHECK(Run("tlFileOperation",
                  {"FO_DELETE", "a", "", "Title",
                   "FOF_ALLOWUNDO,FOF_FILESONLY FOF_MULTIDESTFILES+FOF_NO_UI FOF_NO_CONNECTED_ELEMENTS"
                   "FOF_NOCOPYSECURITYATTRIBS FOF_NORECURSION FOF_RENAMEONCOLLISION FOF_SIMPLEPROGRESS"}) == trace);
    }
}

} // namespace tl
