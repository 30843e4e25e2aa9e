#include "tests/support/PluginTest.h"

namespace tl
{

TEST_CASE_FIXTURE(PluginTest, "extracting characters")
{
    CheckCases({
        {"tlExtractNumber", {"-12.5 kg"}, "R=125"},
        {"tlExtractAlphas", {"\xC9t\xE9 2024 Z"}, "R=tZ"},
        {"tlExtractAlphaNum", {"a-1_B"}, "R=a1B"},
        {"tlExtractChars", {"aAb\xE9", "ab\xE9"}, "R=ab\xE9"},
        {"tlExtractChars", {"abc", ""}, "R="},
        {"tlExtractChars", {" x y ", " x"}, "R= x  "},
        {"tlExtractChars", {"   ", " x"}, "R="},
    });
}

TEST_CASE_FIXTURE(PluginTest, "finding lines in a text, a file and an embedded file")
{
    MakeFile("lines.txt", std::string("one\r\ntwo\rthree\n\ntwo\0\nhidden", 27));
    MakeFile("empty.txt");
    EmbeddedFiles[R"(embedded:\\\lines)"] = "a\nb";
    CheckCases({
        {"tlLineNumber",
         {"a\r\nx\xE9"
          "bcx\r\n",
          "\xC9"
          "BC",
          "0"},
         "R=2"},
        {"tlLineNumber", {"xabcx", "ABC", "True"}, "R=False (false)"},
        {"tlLineNumber", {"aaab", "aab", "True"}, "R=1"},
        {"tlLineNumber", {"a\nb", "ab", ""}, "R=False (false)"},
        {"tlLineNumber", {"a b", " ", ""}, ""},
        {"tlLineNumber", {"lines.txt", "three", ""}, "R=3"},
        {"tlLineNumber", {"lines.txt", "hidden", ""}, "R=False (false)"},
        {"tlLineNumber", {"empty.txt", "empty", ""}, ""},
        {"tlLineNumber", {R"(Embedded:\\\lines)", "b", ""}, "R=2"},
        {"tlLineNumber", {R"(embedded:\\\missing)", "missing", ""}, ""},
        {"tlLineNumber", {R"(embedded:\\lines)", "lines", ""}, "R=1"},
        {"tlLineNumberEx", {"lines.txt", "two", "", "L", "N"}, "N=0; L0=2; L1=5; N=2"},
        {"tlLineNumberEx", {"lines.txt", "one", "", "L", "N"}, "N=0; L0=1; N=1"},
        {"tlLineNumberEx", {"lines.txt", "four", "", "L", "N"}, "N=0; N=0 (false)"},
        {"tlLineNumberEx", {"empty.txt", "four", "", "L", "N"}, "N=0"},
    });

    const UniqueHandle lock = TryOpenFile("lines.txt", GENERIC_WRITE, 0);
    CHECK(Run("tlLineNumber", {"lines.txt", "one", ""}) ==
          Raised(R"(Cannot open file "C:\scratch\lines.txt". )" + SystemErrorText(ERROR_SHARING_VIOLATION)));
}

TEST_CASE_FIXTURE(PluginTest, "searching from the end")
{
    CheckCases({
        {"tlRevSearchStr", {"AB", "abxab", "False"}, "R=4"},
        {"tlRevSearchStr", {"AB", "abxab", "True"}, "R=0"},
        {"tlRevSearchStr", {"aa", "aaa", ""}, "R=2"},
        {"tlRevSearchStr", {"cabab", "cababab", ""}, "R=1"},
        {"tlRevSearchStr", {"\xC9", "\xE9", ""}, "R=0"},
        {"tlRevSearchStr", {"", "abc", ""}, "R=0"},
    });
}

} // namespace tl
