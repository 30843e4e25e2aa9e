#include "host/Publication.h"
#include "tests/support/PluginTest.h"

namespace tl
{

TEST_CASE_FIXTURE(PluginTest, "a publication has variables, character codes, comments and subroutines")
{
    PlayPublication(*this, ". a comment\r\n"
                           "DefineVar \"[Who]\" \"Undefined\" \"\" \"Global\" \"world\"\r\n"
                           ":Greet\r\n"
                           "  DefineVar \"[Greeting]\" \"Undefined\" \"\" \"Global\" \"[#34][who][#34]\"\r\n"
                           "Return\r\n"
                           "GoSub \"Greet\"\r\n"
                           "ClearVariables \"[Who]\"");
    CHECK(GetVariable("Greeting") == "\"world\"");
    CHECK_FALSE(Variables.contains("Who"));
}

TEST_CASE_FIXTURE(PluginTest, "a bad line is reported with its number")
{
    const std::pair<const char*, const char*> cases[] = {
        {"\ntlNothing \"a\"", "line 2: unknown action \"tlNothing\""},
        {"tlTrimStr \"a\"", "line 1: tlTrimStr takes 2 parameter(s), not 1"},
        {"tlTrimStr \"a\" \"[R]", "line 1: every parameter must stand in double quotes"},
        {"GoSub \"A\"\n:A\nGoSub \"B\"\nReturn", "line 3: unknown subroutine \"B\""},
        {"GoSub \"A\"\n:A\nGoSub \"A\"\nReturn", "line 3: subroutines are nested too deeply"},
        {"\n:Open\n", "line 2: this subroutine has no Return"},
    };
    for (const auto& [text, message] : cases)
        CHECK_THROWS_WITH(PlayPublication(*this, text), message);
}

} // namespace tl
