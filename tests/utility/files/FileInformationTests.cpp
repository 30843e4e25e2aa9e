#include "tests/support/PluginTest.h"

#include <objbase.h>

namespace tl
{

namespace
{

class FileDateTest : public PluginTest
{
public:
    FileDateTest() { MakeFile("file"); }

    std::string Modified(const char* pattern = "")
    {
        Run("tlGetFileDate", {"file", pattern});
        return GetVariable("R1");
    }
};

} // namespace

TEST_CASE_FIXTURE(FileDateTest, "file times are local, in steps of two seconds, and each in its place")
{
    // Wine cannot store a creation time, so that one is watched on its way in and supplied on its way out.
    FILETIME created{};
    FAKE(SetFileTime, [&](HANDLE file, const FILETIME* creation, auto... others) {
        created = *creation;
        return SetFileTime(file, creation, others...);
    });
    FAKE(GetFileTime, [&](HANDLE file, FILETIME* creation, auto... others) {
        const BOOL result = GetFileTime(file, creation, others...);
        *creation = created;
        return result;
    });
    CHECK(Run("tlSetFileDate", {"file", "1/1/2001", "2/2/2002 2:00", "3/5/2021 14:07:59.9"}) == "R=True");
    CHECK(Run("tlGetFileDate", {"file", ""}) == "R0=1/1/2001; R1=3/5/2021 2:07:58 PM; R2=2/2/2002 2:00:00 AM");

    // The test runs nine hours east of Greenwich.
    SYSTEMTIME utc;
    FileTimeToSystemTime(&created, &utc);
    CHECK(utc.wHour == 15);
}

TEST_CASE_FIXTURE(FileDateTest, "a time that is blank is kept, and one that is bad changes nothing")
{
    Run("tlSetFileDate", {"file", "", "", "3/5/2021"});
    CHECK(Run("tlSetFileDate", {"file", nullptr, "1/1/2000", " "}) == "R=True");
    CHECK(Run("tlSetFileDate", {"file", "", "", "0:00"}) == "R=True");
    for (const char* bad : {"soon", "12/31/1979", "1/1/2108", "10:30"})
        CHECK(Run("tlSetFileDate", {"file", bad, "", "1/1/2000"}) == InvalidArguments("tlSetFileDate"));
    CHECK(Modified() == "3/5/2021");

    const UniqueHandle lock = TryOpenFile("file", GENERIC_READ, 0);
    CheckCases({
        {"tlSetFileDate", {"file", "", "", ""}, SystemFailure(ERROR_SHARING_VIOLATION)},
        {"tlSetFileDate", {Folder, "", "", ""}, InvalidArguments("tlSetFileDate")},
        {"tlGetFileDate", {"file", ""}, "R=False (false)"},
        {"tlGetFileDate", {Folder, ""}, InvalidArguments("tlGetFileDate")},
    });
}

TEST_CASE_FIXTURE(FileDateTest, "every token of a date pattern")
{
    Run("tlSetFileDate", {"file", "", "", "3/5/2021 14:07:08"});
    const std::pair<const char*, const char*> cases[] = {
        {"d dd ddd dddd dD", "5 05 Fri Friday 55"},
        {"ddddd|ddddddd", "3/5/2021|Friday, March 5, 2021"},
        {"m MM mmm mmmmm", "3 03 Mar March"},
        {"y yy yyy", "21 21 2021"},
        {"hhh:mm:sss.z.zz.zzzz n nnn", "14:07:08.0.00.000 7 07"},
        {"h'x'm m, h mmm, h x m", "14x7 3, 14 Mar, 14 x 3"},
        {"h am/Pm h", "2 Pm 2"},
        {"hh A/P|ampm", "02 P|PM"},
        {"h h a/p", "14 2 p"},
        {"h a a/p", "14 a p"},
        {"h 'a' a/p", "2 a p"},
        {"aaa aaaa aa", "Fri Friday aa"},
        {"t|ttt|c", "2:07 PM|2:07:08 PM|3/5/2021 2:07:08 PM"},
        {"\"d'm\" 'y\"' --//q 'dd", "d'm y\" --//q dd"},
    };
    for (const auto& [pattern, text] : cases)
        CHECK(Modified(pattern) == text);

    std::string longPattern;
    while (longPattern.size() < 300)
        longPattern += "dddd,";
    CHECK(Modified(longPattern.c_str()).size() == 256);
}

TEST_CASE_FIXTURE(PluginTest, "type names, file systems and unique identifiers")
{
    CHECK(ResultOf("tlFileTypeName", {MakeFile("a.ini")}) == "Configuration Settings");
    CHECK(ResultOf("tlFileTypeName", {PathOf("missing.ini")}) == "");

    char fileSystem[32];
    GetVolumeInformationA("C:\\", nullptr, 0, nullptr, nullptr, nullptr, fileSystem, sizeof fileSystem);
    CHECK(ResultOf("tlFileSystem", {PathOf("a.ini")}) == std::string(fileSystem));
    CHECK(IsRaised(Run("tlFileSystem", {"Q:\\a"})));

    const std::string id = ResultOf("tlGetFileUniqueId", {"a.ini", "/"});
    MoveFileA("a.ini", "b.ini");
    CHECK(ResultOf("tlGetFileUniqueId", {"b.ini", "/"}) == id);
    CHECK(ResultOf("tlGetFileUniqueId", {Folder, "/"}) != id);
    CHECK(Run("tlGetFileUniqueId", {"a.ini", "/"}) == InvalidArguments("tlGetFileUniqueId"));

    FAKE(GetFileInformationByHandle, [](HANDLE, BY_HANDLE_FILE_INFORMATION* information) {
        *information = {.dwVolumeSerialNumber = 0xFFFFFFFE, .nFileIndexHigh = 7, .nFileIndexLow = 5};
        return TRUE;
    });
    CHECK(ResultOf("tlGetFileUniqueId", {"b.ini", "%d"}) == "-2%d5%d7");
    FAKE(CoCreateInstance, [](auto&&...) { return E_ACCESSDENIED; });
    CHECK(Run("tlFileSystem", {"C:"}) ==
          Raised(DescribeError(E_ACCESSDENIED) + R"(, ProgID: "Scripting.FileSystemObject")"));
}

} // namespace tl
