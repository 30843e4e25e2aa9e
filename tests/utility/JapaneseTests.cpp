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

} // namespace tl
