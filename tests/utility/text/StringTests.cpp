#include "tests/support/PluginTest.h"

#include <regex>

namespace tl
{

TEST_CASE_FIXTURE(PluginTest, "testing, cutting and joining texts")
{
    CheckCases({
        {"tlStartsStr", {"Hello", "He"}, "R=True"},
        {"tlStartsStr", {"Hello", "he"}, "R=False"},
        {"tlStartsStr", {"He", "Hello"}, "R=False"},
        {"tlStartsStr", {nullptr, nullptr}, "R=True"},
        {"tlEndsStr", {"Hello", "lo"}, "R=True"},
        {"tlEndsStr", {"Hello", ""}, "R=False"},
        {"tlEndsStr", {"ab", "abc"}, "R=False"},
        {"tlReverseStr", {"abc"}, "R=cba"},
        {"tlLeftStr", {"abcdef", 2}, "R=ab"},
        {"tlLeftStr", {"abcdef", "x"}, "R=abcdef"},
        {"tlLeftStr", {"abcdef", -1}, "R="},
        {"tlRightStr", {"abcdef", 2}, "R=ef"},
        {"tlRightStr", {"abcdef", INT_MAX}, "R=abcdef"},
        {"tlRightStr", {"abcdef", INT_MIN}, "R="},
        {"tlMidStr", {"abcdef", -5, 2}, "R=ab"},
        {"tlMidStr", {"abcdef", 3, ""}, "R=cdef"},
        {"tlMidStr", {"abcdef", 6, INT_MAX}, "R=f"},
        {"tlMidStr", {"abcdef", 8, 1}, "R="},
        {"tlMidStr", {"abcdef", 2, -1}, "R="},
        {"tlTrimStr", {"\t\r\n a b\x01 "}, "R=a b"},
        {"tlTrimStr", {"\xA0x\xE9"}, "R=\xA0x\xE9"},
        {"tlTrimLeftStr", {" a "}, "R=a "},
        {"tlTrimRightStr", {" a "}, "R= a"},
        {"tlIfThenStr", {"True", "yes", "no"}, "R=yes"},
        {"tlIfThenStr", {"Checked", "yes", "no"}, "R=yes"},
        {"tlIfThenStr", {"true", "yes", "no"}, "R=no"},
        {"tlIfThenStr", {"1", "yes", "no"}, "R=no"},
        {"tlIfAppendStr", {"file.txt", ".txt"}, "R=file.txt"},
        {"tlIfAppendStr", {"file.TXT", ".txt"}, "R=file.TXT.txt"},
        {"tlIfPrependStr", {"www.a", "www."}, "R=www.a"},
        {"tlIfPrependStr", {"a", "www."}, "R=www.a"},
    });
}

TEST_CASE_FIXTURE(PluginTest, "quoting and dequoting")
{
    CheckCases({
        {"tlQuotedStr", {"ab'c", "'"}, "R='ab''c'"},
        {"tlQuotedStr", {"", "'"}, "R=''"},
        {"tlQuotedStr", {"abc", "''"}, "R=abc"},
        {"tlDequotedStr", {"'abc'", ""}, "R='abc'"},
    });
    const std::pair<const char*, const char*> dequoted[] = {{"'abc'", "abc"}, {"'ab''c'", "ab'c"}, {"'abc'def", "abc"},
                                                            {"'abc", "'abc"}, {"''abc", "''abc"},  {"'a''b", "'a''b"},
                                                            {"'ab''", "ab"},  {"abc'", "abc'"},    {"'", ""},
                                                            {"''", ""},       {"'''", ""},         {"", ""}};
    for (const auto& [text, result] : dequoted)
        CheckCases({{"tlDequotedStr", {text, "'"}, Concat("R=", result)}});
}

TEST_CASE_FIXTURE(PluginTest, "repeating a text")
{
    CheckCases({
        {"tlDupeStr", {"ab", "$5"}, "R=ababababab"},
        {"tlDupeStr", {"ab", 0}, "R="},
        {"tlDupeStr", {"ab", -3}, "R="},
        {"tlDupeStr", {"ab", "2.5"}, "R="},
        {"tlDupeStr", {"", INT_MAX}, "R="},
        {"tlDupeStr", {"abcd", 1 << 30}, Raised("Out of memory")}, // 0 in 32 bits
    });
}

TEST_CASE_FIXTURE(PluginTest, "GUID texts")
{
    const std::string first = ResultOf("tlGUIDStr");
    CHECK(std::regex_match(first, std::regex(R"(\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\})")));
    CHECK(ResultOf("tlGUIDStr") != first);
}

TEST_CASE_FIXTURE(PluginTest, "random picks follow the same sequence after every load")
{
    for (int load = 0; load < 2; ++load, Reload())
    {
        std::string picks;
        for (int draw = 0; draw < 8; ++draw)
            picks += ResultOf("tlRandomFromStr", {draw == 3 ? "x" : "0|1|2|3|4|5|6|7|8|9"});
        CHECK(picks == "008x2631");
    }
}

} // namespace tl
