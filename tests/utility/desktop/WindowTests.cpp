#include "tests/support/PluginTest.h"

namespace tl
{

namespace
{

// A window that the window manager leaves alone while it is hidden, so that it changes only when we change it.
class WindowTest : public PluginTest
{
public:
    ~WindowTest() override { DestroyWindow(window); }

    [[nodiscard]] bool HasStyle(LONG style) const { return (GetWindowLongA(window, GWL_STYLE) & style) == style; }

    const HWND window = CreateWindowA("TWorkform", "Target", WS_OVERLAPPEDWINDOW, 10, 20, 300, 200, nullptr, nullptr,
                                      GetModuleHandleA(nullptr), nullptr);
};

} // namespace

TEST_CASE_FIXTURE(WindowTest, "position, size and text")
{
    CheckCases({
        {"tlSetWindowPos", {window, -5, 60}, "R=True"},
        {"tlGetWindowSize", {window, "W", "H"}, "W=300; H=200; R=True"},
        {"tlSetWindowSize", {window, 320, 240}, "R=True"},
        {"tlSetWindowPos", {window, 1, "y"}, InvalidArguments("tlSetWindowPos")},
        {"tlSetWindowSize", {window, "", 1}, InvalidArguments("tlSetWindowSize")},
        {"tlGetWindowPos", {window, "X", "Y"}, "X=-5; Y=60; R=True"},
        {"tlGetWindowSize", {window, "W", "H"}, "W=320; H=240; R=True"},
        {"tlFindWindow", {"Target"}, "R=" + *Param(window).Text},
        {"tlFindWindow", {"Target "}, "R=0"},
        {"tlSetWindowText", {window, std::string(300, 't')}, "R=True"},
        {"tlGetWindowText", {window}, "R=" + std::string(254, 't')},
    });
    REQUIRE(WaitUntil([&] { return GetForegroundWindow() == MainWindow(); }));
    CHECK(ResultOf("tlFindWindow", {" "}) == *Param(MainWindow()).Text);
    CHECK(ResultOf("tlGetForegroundWindow") == *Param(MainWindow()).Text);
}

TEST_CASE_FIXTURE(WindowTest, "caption, buttons and staying on top")
{
    const auto closeIsGreyed = [&] {
        return GetMenuState(GetSystemMenu(window, false), SC_CLOSE, MF_BYCOMMAND) & MF_GRAYED;
    };
    CHECK(Run("tlHideAppCaption", {window}) == "R=True");
    CHECK((!HasStyle(WS_BORDER) && !HasStyle(WS_DLGFRAME)));
    CHECK(Run("tlShowAppCaption", {window}) == "R=True");
    CHECK(HasStyle(WS_OVERLAPPEDWINDOW));

    CHECK(Run("tlWindowButtons", {window, "1", "0", "0"}) == "R=True");
    CHECK((HasStyle(WS_MINIMIZEBOX) && !HasStyle(WS_MAXIMIZEBOX) && closeIsGreyed()));
    CHECK(Run("tlWindowButtons", {window, "", "1", "1"}) == "R=True");
    CHECK((!HasStyle(WS_MINIMIZEBOX) && HasStyle(WS_MAXIMIZEBOX) && !closeIsGreyed()));

    for (const bool onTop : {true, false})
    {
        CHECK(Run("tlSetWindowOnTop", {window, onTop ? "Checked" : "yes"}) == "R=True");
        CHECK(bool(GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) == onTop);
    }
}

TEST_CASE_FIXTURE(WindowTest, "a hidden window is minimised and restored")
{
    CHECK(Run("tlMinimizeWindow", {window}) == "R=True");
    CHECK(ResultOf("tlGetWindowState", {window}) == "2");
    ShowWindow(window, SW_HIDE);
    CHECK(Run("tlRestoreWindow", {window}) == "R=True");
    CHECK(ResultOf("tlGetWindowState", {window}) == "1");
    ShowWindow(window, SW_MAXIMIZE);
    CHECK(ResultOf("tlGetWindowState", {window}) == "3");
}

TEST_CASE_FIXTURE(WindowTest, "handles that are stale, malformed or above 2147483647")
{
    DestroyWindow(window);
    for (const char* action :
         {"tlHideAppCaption", "tlShowAppCaption", "tlGetWindowPos", "tlSetWindowPos", "tlGetWindowSize",
          "tlSetWindowSize", "tlWindowButtons", "tlSetWindowOnTop", "tlMinimizeWindow", "tlRestoreWindow"})
    {
        const auto with = [&](Param handle) {
            std::vector<Param> params(FindAction(action).Row.ParamCount - 1, 1);
            params[0] = handle;
            return params;
        };
        CheckCases({
            {action, with(window), SystemFailure(ERROR_INVALID_WINDOW_HANDLE)},
            {action, with(4294967295), SystemFailure(ERROR_INVALID_WINDOW_HANDLE)},
            {action, with(4294967296), InvalidArguments(action)},
            {action, with("1 "), InvalidArguments(action)},
        });
    }
    CheckCases({
        {"tlGetWindowText", {window}, "R="},
        {"tlSetWindowText", {"x", "text"}, "R=False (false)"},
        {"tlGetWindowState", {"x"}, "R=-1"},
    });

    // Wine hands out no such handle.
    const HWND high = reinterpret_cast<HWND>(0x80010022);
    FAKE(GetForegroundWindow, [&] { return high; });
    FAKE(IsWindow, [&](HWND handle) { return handle == high; });
    FAKE(SetWindowTextA, [&](HWND handle, const char*) { return handle == high; });
    CHECK(ResultOf("tlGetForegroundWindow") == "2147549218");
    CHECK(Run("tlSetWindowText", {"2147549218", ""}) == "R=True");
}

TEST_CASE_FIXTURE(PluginTest, "the monitor message goes to the active window, or else the host's")
{
    std::vector<std::pair<HWND, LPARAM>> sent;
    HWND active = ApplicationWindow();
    FAKE(GetActiveWindow, [&] { return active; });
    FAKE(SendMessageA, [&](HWND window, UINT message, WPARAM command, LPARAM state) {
        CHECK((message == WM_SYSCOMMAND && command == SC_MONITORPOWER));
        sent.emplace_back(window, state);
        return SendMessageA(window, message, command, state);
    });
    CHECK(Run("tlMonitorOff") == "R=True");
    active = nullptr;
    CHECK(Run("tlMonitorOn") == "R=True");
    DestroyWindow(MainWindow());
    CHECK(Run("tlMonitorOn") == "R=False");
    CHECK(sent == decltype(sent){{ApplicationWindow(), 2}, {MainWindow(), -1}});
}

} // namespace tl
