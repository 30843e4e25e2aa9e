#include "tests/support/PluginTest.h"

namespace tl
{

namespace
{

// Raises once, in the callback that is named, and with the x87 control word in disorder.
class RaisingHost : public PluginTest
{
public:
    std::string RaiseIn;

private:
    void Enter(std::string_view callback)
    {
        CHECK(ControlWord() == 0x1332);
        if (RaiseIn != callback)
            return;
        RaiseIn.clear();
        SetControlWord(0x0C7F);
        RaiseOwnException();
    }

    void OnAddAction(int) override { Enter("add"); }
    void OnGetVariable(ZStringView) override { Enter("get"); }
    void OnSetVariable(ZStringView name, ZStringView value) override
    {
        Enter("set");
        PluginTest::OnSetVariable(name, value);
    }
    void OnPlayLine(ZStringView) override { Enter("play"); }
    void OnListRequest(int) override { Enter("list"); }
    void OnOpenStream(ZStringView) override { Enter("stream"); }
};

} // namespace

TEST_CASE_FIXTURE(RaisingHost, "an exception in any callback stops the action, which cleans up")
{
    int deleted = 0;
    FAKE(DeleteFileA, [&](const char* path) { return ++deleted, DeleteFileA(path); });
    const std::tuple<const char*, const char*, std::vector<Param>> cases[] = {
        {"get", "tlHidePublication", {}},         {"set", "tlReverseStr", {"text"}},
        {"list", "tlSubroutineExists", {"Main"}}, {"stream", "tlFileSize", {R"(embedded:\\\a)"}},
        {"play", "tlClearVariables", {"*"}},
    };
    for (const auto& [callback, action, params] : cases)
    {
        RaiseIn = callback;
        CheckCases({{action, params, RaisedByHost()}});
    }
    CHECK(deleted == 1); // tlClearVariables' temporary file

    const std::size_t rows = Utility().Rows.size();
    RaiseIn = "add";
    Reload();
    CHECK(Utility().Rows.size() == rows - 1);
}

TEST_CASE_FIXTURE(RaisingHost, "an error hook that raises spoils neither the report nor later hooks")
{
    int runs = 0;
    Subroutines["OnTolvaneActionError"] = [&] {
        ++runs;
        RaiseOwnException();
    };
    for (int failure = 1; failure <= 10; ++failure)
    {
        CHECK(Run("tlDecimalToHex", {"x"}) ==
              R"(LastError=Invalid "tlDecimalToHex" action arguments; PluginName=tlUtil; R=False (false))");
        CHECK(runs == failure);
        CHECK_FALSE(Variables.contains("PluginName"));
    }
}

TEST_CASE_FIXTURE(PluginTest, "an exception in a window procedure of the host stops the action that let it run")
{
    int searches = 0;
    FAKE(FindClose, [&](HANDLE search) { return ++searches, FindClose(search); });
    PostRaisingMessage(MainWindow());
    CHECK(Run("tlDirSize", {Folder, ""}) == RaisedByHost());
    CHECK(searches == 1);

    // Wine swallows what a sent message raises; Windows passes it on.
    FAKE(ShowWindow, [](auto...) { return RaiseOwnException(), FALSE; });
    CHECK(Run("tlRestoreWindow", {MainWindow()}) == RaisedByHost());
}

} // namespace tl
