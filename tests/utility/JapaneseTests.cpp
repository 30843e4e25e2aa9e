// Runs in code page 932, where the second byte of a character can look like a backslash or a letter.

#include "tests/support/PluginTest.h"

#include <shellapi.h>

namespace tl
{

TEST_CASE_FIXTURE(PluginTest, "a trail byte is never taken for a character of its own")
{
    REQUIRE(GetACP() == 932);
    const std::string so = "\x83\\",
                      a = "\x83"
                          "A",
                      te = "\x83"
                           "e";
    MakeFile("file");
    CheckCases({
        {"tlReverseStr", {"x" + so + a}, "R=" + a + so + "x"},
        {"tlReverseStr", {"x\x83"}, "R=\x83x"},
        {"tlEndsStr", {a, "A"}, "R=False"},
        {"tlEndsStr",
         {"\x83\x83"
          "A",
          "A"},
         "R=True"},
        {"tlQuotedStr", {so + "\\", "\\"}, "R=\\" + so + "\\\\\\"},
        {"tlDequotedStr", {"\\" + so + "x\\", "\\"}, "R=" + so + "x"},
        {"tlLineNumber", {a + "\n" + a + "A", "A", "1"}, "R=2"},
        {"tlLineNumber",
         {"\x83"
          "E",
          te, "0"},
         "R=False (false)"},
        {"tlAnsiToUtf8", {so}, "R=\xE3\x82\xBD"},
        {"tlUtf8ToAnsi", {"\xE3\x82\xBD"}, "R=" + so},
        {"tlRegisterFileExtension", {so, "", "file", "." + so}, "R=True"},
        {"tlParentDir", {so + "\\file"}, "R=C:\\scratch\\" + so + "\\"},
        {"tlIncrementDate", {"2020/1/31 15:00", "days", 1}, "R=2020/2/1 15:00:00"},
        {"tlSetFileDate", {"file", "", "", "2021/3/5"}, "R=True"},
    });
    Run("tlGetFileDate", {"file", "\x83"
                                  "d d"});
    CHECK(GetVariable("R1") == "\x83"
                               "d 5");
}

// Watched, because this Wine cannot give a file such a name.
TEST_CASE_FIXTURE(PluginTest, "a file name is not cut at a trail byte that looks like a bar")
{
    FAKE(SHFileOperationA, [&](SHFILEOPSTRUCTA* operation) {
        Note(operation->pFrom);
        return 0;
    });
    CHECK(Run("tlFileOperation", {"FO_DELETE", "C:\\\x83|.txt|next", "", "", ""}) == "C:\\\x83|.txt; R=True");
}

TEST_CASE_FIXTURE(PluginTest, "a name that ends in half a character reaches nothing")
{
    MakeFile("a", "kept");
    CHECK(Run("tlRegisterFileExtension", {"A", "", "a", ".a"}) == "R=True");
    for (const char* action : {"tlRegisterFileExtension", "tlUnregisterFileExtension", "tlIsFileExtensionRegistered"})
    {
        for (const char* half : {"A\x81", "\x81", "\x83\x81\x81"})
        {
            CheckCases({{action, {half, "", "a", ".a"}, InvalidArguments(action)},
                        {action, {"A", "", "a", half}, InvalidArguments(action)}});
        }
    }
    CheckCases({
        {"tlIsFileExtensionRegistered", {"A", "", "a", ".a"}, "R=True"},
        {"tlRegisterFileExtension", {"\x83\x81", "", "a", ".a"}, "R=True"}, // whole, with a trail byte that could lead
        {"tlGetFileAssociatedInfo", {".a\x81", "P", "C"}, InvalidArguments("tlGetFileAssociatedInfo")},
        {"tlWipeFile", {"a\x81", 0}, MissingFile("a\x81")},
        {"tlFileOperation", {"FO_DELETE", "a\x81", "", "", "FOF_NO_UI"}, InvalidArguments("tlFileOperation")},
    });
    CHECK(IsRaised(Run("tlBase64DecodeFile", {"YWJj", "a\x81"})));
    CHECK(ReadWholeFile("a") == "kept");
}

} // namespace tl
