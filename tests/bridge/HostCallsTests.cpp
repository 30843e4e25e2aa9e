#include "tests/support/PluginTest.h"

#include <shlwapi.h>

namespace tl
{

namespace
{

class RequestTracingTest : public PluginTest
{
    void OnListRequest(int request) override { Note(Format("request %d", request)); }
};

// Callbacks of hosts that answer differently from the stand-in.

[[gnu::regparm(3), gnu::stdcall]] void UntidyList(int, char** reply)
{
    constexpr char text[] = "Main\r\n\r Other \r";
    *reply = strcpy(static_cast<char*>(GlobalAlloc(GMEM_FIXED, sizeof text)), text);
}

IStream* deliveredStream;

[[gnu::regparm(3), gnu::stdcall]] int DeliverStream(const char*, IStream** stream)
{
    (*stream = deliveredStream)->AddRef();
    return 0x7F;
}

HRESULT WINAPI ReadNothing(IStream*, void*, ULONG, ULONG* count)
{
    *count = 0;
    return S_FALSE;
}

} // namespace

TEST_CASE_FIXTURE(RequestTracingTest, "the error hook runs between the message and the result")
{
    const std::string message = R"(LastError=Invalid "tlDecimalToHex" action arguments; request 5; )";
    CHECK(Run("tlDecimalToHex", {"x"}) == message + "R=False (false)");

    std::string seenByHook;
    Subroutines["onTolvaneActionERROR"] = [&] { seenByHook = ResultOf("tlReverseStr", {GetVariable("PluginName")}); };
    CHECK(Run("tlDecimalToHex", {"x"}) == message + R"(PluginName=tlUtil; request 5; <GoSub "OnTolvaneActionError">; )"
                                                    R"(<ClearVariables "PluginName">; R=False (false))");
    CHECK(seenByHook == "litUlt");
    CHECK(Run("tlSetVar", {"lasterror", "a", ""}) == "lasterror=a");
}

TEST_CASE_FIXTURE(PluginTest, "an error hook that calls a failing action nests 8 deep")
{
    int runs = 0;
    std::string innermost;
    Subroutines["OnTolvaneActionError"] = [&] {
        const int depth = ++runs;
        const std::string trace = Run("tlDecimalToBin", {"x"});
        if (depth == runs)
            innermost = trace;
    };
    for (int failure = 0; failure < 2; ++failure)
    {
        Run("tlDecimalToHex", {"x"});
        CHECK(std::exchange(runs, 0) == 8);
        CHECK(innermost == InvalidArguments("tlDecimalToBin"));
    }
}

TEST_CASE_FIXTURE(PluginTest, "a failure that leaves an action becomes a message and spares the result")
{
    Subroutines["OnTolvaneActionError"] = [] {};
    CHECK(Run("tlHexToDecimal", {"zz"}) == R"(LastError='$zz' is not a valid integer value; PluginName=tlUtil; )"
                                           R"(<GoSub "OnTolvaneActionError">; <ClearVariables "PluginName"> (false))");
}

TEST_CASE_FIXTURE(PluginTest, "a name cannot break out of the script line that carries it")
{
    CHECK(Run("tlClearVariables", {"a\"\r\nGoSub \"b"}) ==
          R"(<DefineVar "a[#34][#13][#10]GoSub [#34]b" "Undefined" "" "Global" "">; )"
          R"(<ClearVariables "a[#34][#13][#10]GoSub [#34]b">)");

    Run("tlSaveVariables", {"", "x\" \"y"});
    CHECK(std::exchange(CallbackErrors, {}).at(0).starts_with(R"(Cannot create file "C:\scratch\x" "y")"));
}

TEST_CASE_FIXTURE(PluginTest, "the host gets its x87 control word back from a call that changes it")
{
    FAKE(GetDriveTypeA, [](const char* root) { return SetControlWord(0x027F), GetDriveTypeA(root); });
    Run("tlDriveType", {"C"});
    CHECK(ControlWord() == 0x1332);
}

TEST_CASE_FIXTURE(PluginTest, "callbacks that were never registered are skipped")
{
    Subroutines["Main"] = [] {};
    EmbeddedFiles[R"(embedded:\\\a)"] = "text";
    for (const char* name : {"nbRegisterScriptProcessor", "nbRegisterInterfaceAccess", "nbRegisterStreamAccess"})
        Utility().Call(name, nullptr);
    CheckCases({
        {"tlSubroutineExists", {"Main"}, "R=False"},
        {"tlExecAction", {"GoSub \"Main\""}, ""},
        {"tlLineNumber", {R"(embedded:\\\a)", "text", ""}, ""},
    });

    Utility().Call("nbRegisterPlugIn", nullptr, nullptr, nullptr, nullptr);
    CheckCases({{"tlDecimalToHex", {"x"}, "(false)"}});
}

TEST_CASE_FIXTURE(PluginTest, "the host's list of subroutines is tidied")
{
    Utility().Call("nbRegisterInterfaceAccess", reinterpret_cast<void*>(UntidyList));
    CheckCases({
        {"tlSubroutineList", {"L", "N"}, "N=0; L0=Main; L1=Other; N=2"},
        {"tlSubroutineExists", {"  main "}, "R=True"},
        {"tlSubroutineExists", {"Mai"}, "R=False"},
        {"tlSubroutineExists", {" "}, "R=False"},
    });
}

TEST_CASE_FIXTURE(PluginTest, "an embedded file whose stream runs short is an error, and the stream is released")
{
    deliveredStream = SHCreateMemStream(reinterpret_cast<const BYTE*>("text"), 4);
    void**& methods = *reinterpret_cast<void***>(deliveredStream);
    std::vector<void*> changed(methods, methods + 14);
    changed[3] = reinterpret_cast<void*>(ReadNothing); // the first after those of IUnknown
    methods = changed.data();

    Utility().Call("nbRegisterStreamAccess", reinterpret_cast<void*>(DeliverStream));
    CHECK(Run("tlLineNumber", {R"(EMBEDDED:\\\a)", "text", ""}) == Raised("Stream read error"));
    CHECK(deliveredStream->Release() == 0);
}

TEST_CASE_FIXTURE(PluginTest, "the whole-number rule")
{
    const std::pair<const char*, const char*> valid[] = {{"  42", "2A"},
                                                         {"+7", "7"},
                                                         {"-7", "FFFFFFF9"},
                                                         {"$1F", "1F"},
                                                         {"0x1f", "1F"},
                                                         {"X1F", "1F"},
                                                         {"-$10", "FFFFFFF0"},
                                                         {"2147483647", "7FFFFFFF"},
                                                         {"-2147483648", "80000000"},
                                                         {"$000FFFFFFFF", "FFFFFFFF"},
                                                         {"-$FFFFFFFF", "1"}};
    for (const auto& [text, hex] : valid)
        CHECK(ResultOf("tlDecimalToHex", {text}) == hex);

    for (const char* text : {"", "  ", "42 ", "4 2", "\t4", "- 7", "--7", "+-7", "$", "0x", "$-1", "$0x1", "1e3",
                             "2147483648", "-2147483649", "$100000000"})
        CheckCases({{"tlDecimalToHex", {text}, InvalidArguments("tlDecimalToHex")}});
}

TEST_CASE_FIXTURE(PluginTest, "the Boolean rule")
{
    for (const char* yes : {"1", "true", "TRUE", "cHeCkEd"})
        CHECK(ResultOf("tlRevSearchStr", {"A", "a", yes}) == "0");
    for (const char* no : {"", "0", "Yes", " 1", "True "})
        CHECK(ResultOf("tlRevSearchStr", {"A", "a", no}) == "1");
}

} // namespace tl
