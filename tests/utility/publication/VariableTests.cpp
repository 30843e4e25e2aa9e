#include "tests/support/PluginTest.h"

namespace tl
{

namespace
{

std::string Cleared(std::string_view name)
{
    return Format(R"(<DefineVar "%s" "Undefined" "" "Global" "">; <ClearVariables "%s">)", name, name);
}

// Splits off the line that saves all variables, and checks that its file is gone.
std::string AfterVariablesDump(const std::string& trace)
{
    const std::string start = "<SaveVariables \"";
    REQUIRE(trace.starts_with(start));
    const auto end = trace.find("}\">");
    CHECK_FALSE(FileExists(trace.substr(start.size(), end + 1 - start.size())));
    return trace.substr(end + 3);
}

} // namespace

TEST_CASE_FIXTURE(PluginTest, "setting several variables")
{
    CheckCases({
        {"tlSetVar", {"a, b", "1|2", " "}, "a=1;  b=2"},
        {"tlSetVar", {"a,b,c", "5", ""}, "a=5; b=5; c=5"},
        {"tlSetVar", {"a,b", "1|2|3", ""}, "a0=1; b0=1; a1=2; b1=2; a2=3; b2=3"},
        {"tlSetVar", {"a", "xabab", "ab"}, "a0=x; a1=; a2="},
        {"tlSetVar", {"a", "xaaay", "aa"}, "a0=x; a1=ay"},
        {"tlSetVar", {" ", "1", ""}, Raised(R"(Invalid "tlSetVar" action arguments)")},
        {"tlSetVar", {"a", "", ""}, Raised(R"(Invalid "tlSetVar" action arguments)")},
    });
}

TEST_CASE_FIXTURE(PluginTest, "playing script lines")
{
    MakeFile("script.txt", "tlReverseStr \"ab\" \"[X]\"\r\n\rtlTrimStr \" [X]\" \"[Y]\"\n");
    EmbeddedFiles[R"(embedded:\\\script)"] = "ClearVariables \"[X]\"";
    CheckCases({
        {"tlExecAction", {R"(tlTrimStr " a" "[X]")"}, R"(<tlTrimStr " a" "[X]">; X=a)"},
        {"tlExecActions", {"script.txt"}, R"(<tlReverseStr "ab" "[X]">; X=ba; <>; <tlTrimStr " [X]" "[Y]">; Y=ba)"},
        {"tlExecActions", {R"(embedded:\\\script)"}, R"(<ClearVariables "[X]">)"},
        {"tlExecActions", {"missing.txt"}, ""},
        {"tlSubroutineList", {"L", "N"}, "N=0"},
    });
}

TEST_CASE_FIXTURE(PluginTest, "clearing variables by name and by prefix")
{
    Variables = {{"TmpA", "1"}, {"tmpB", "2"}, {"Other", "3"}};
    CHECK(Run("tlClearVariables", {" Total | Count,"}) ==
          Concat(Cleared("Total"), "; ", Cleared("Count"), "; ", Cleared("")));
    CHECK(AfterVariablesDump(Run("tlClearVariables", {"Tmp*,O*"})) ==
          Concat("; ", Cleared("TmpA"), "; ", Cleared("Other")));
    Run("tlClearVariables", {"*"});
    CHECK(Variables.empty());
}

TEST_CASE_FIXTURE(PluginTest, "saving variables")
{
    Variables = {{"TmpA", "a=b"}, {"TmpB", ""}, {"Lines", "x\r\n[y]"}};
    CHECK(AfterVariablesDump(Run("tlSaveVariables", {"lines|Tmp*, Missing,TmpA", "out.txt"})) == "");
    const std::string saved = "lines=x[#13][#10][y]\r\nTmpA=a=b\r\nTmpB=\r\nTmpA=a=b\r\n";
    CHECK(ReadWholeFile("out.txt") == saved);

    Run("tlSaveVariables", {"Missing", "out.txt"});
    CHECK(ReadWholeFile("out.txt") == saved);
    CHECK(Run("tlSaveVariables", {" ", "all.txt"}) == "<SaveVariables \"all.txt\">");
    CHECK(AfterVariablesDump(Run("tlSaveVariables", {"*", "no\\out.txt"})) ==
          "; " + Raised(R"(Cannot create file "C:\scratch\no\out.txt". )" + SystemErrorText(ERROR_PATH_NOT_FOUND)));
}

} // namespace tl
