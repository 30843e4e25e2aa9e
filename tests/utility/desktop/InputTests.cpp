#include "tests/support/PluginTest.h"
#include "tests/support/User.h"

namespace tl
{

TEST_CASE_FIXTURE(PluginTest, "the cursor is placed, and glides in steps of two pixels")
{
    CheckCases({
        {"tlSetMousePos", {700, 500}, "R=True"},
        {"tlSetMousePos", {1, ""}, InvalidArguments("tlSetMousePos")},
        {"tlSetMousePosEx", {1, 1, ""}, InvalidArguments("tlSetMousePosEx")},
        {"tlGetMousePos", {"X", "Y"}, "X=700; Y=500"},
    });

    bool allowed = true;
    FAKE(Sleep, [&](DWORD time) { Note(Format("wait %d", time)); });
    FAKE(SetCursorPos, [&](int x, int y) {
        Note(Format("%d,%d", x, y));
        return allowed ? SetCursorPos(x, y) : Failing(ERROR_ACCESS_DENIED)();
    });
    CheckCases({
        {"tlSetMousePosEx", {700, 500, 5}, "R=True"},
        {"tlSetMousePosEx", {703, 500, -5}, "702,500; wait 1; 703,500; wait 1; R=True"},
        {"tlSetMousePosEx", {704, 501, 9}, "704,501; wait 9; 704,501; wait 9; R=True"},
    });
    allowed = false;
    CheckCases({
        {"tlSetMousePos", {1, 2}, "1,2; " + SystemFailure(ERROR_ACCESS_DENIED)},
        {"tlSetMousePosEx", {704, 0, 1}, "704,499; " + SystemFailure(ERROR_ACCESS_DENIED)},
    });
}

TEST_CASE_FIXTURE(PluginTest, "clicks and their pauses")
{
    // Clicked again until it arrives: the window manager may still be putting the new window on the screen.
    CHECK(WaitUntil([&] {
        SetCursorPos(300, 300);
        CHECK(Run("tlClickMouse", {1, "mbMiddle"}) == "R=True");
        MSG click;
        return PeekMessageA(&click, MainWindow(), WM_MBUTTONUP, WM_MBUTTONUP, PM_REMOVE);
    }));

    FAKE(mouse_event, [&](DWORD event, auto...) { Note(ToDecimal(event)); });
    FAKE(Sleep, [&](DWORD time) { Note(time == GetDoubleClickTime() ? "pause" : "?"); });
    CheckCases({
        {"tlClickMouse", {1, "mbRight"}, "8; 16; R=True"},
        {"tlClickMouse", {3, "mbLeft"}, "2; 4; 2; 4; pause; 2; 4; pause; R=True"},
        {"tlClickMouse", {-1, "mbLeft"}, "R=True"},
        {"tlClickMouse", {1, "mbleft"}, InvalidArguments("tlClickMouse")},
    });
}

TEST_CASE_FIXTURE(PluginTest, "modifier and lock keys")
{
    REQUIRE(WaitUntil([&] { return GetForegroundWindow() == MainWindow(); }));
    const auto becomes = [&](const char* second, const std::string& trace) {
        return WaitUntil([&] { return Run("tlGetKeyboardLockKeys", {"A", second, "C"}) == trace; });
    };

    // Pressed again each time, since Wine resets the modifiers to those of the real keyboard now and then.
    for (const auto& [key, trace] :
         {std::pair{VK_SHIFT, "R=True; A=False; B=True; C=False"}, {VK_CONTROL, "R=True; A=True; B=False; C=False"}})
    {
        CHECK(WaitUntil([&] {
            return KeyDown(key)() && (PumpMessages(), Run("tlKeyboardState", {"A", "B", "C"}) == trace);
        }));
        KeyUp(key)();
    }

    CHECK(Run("tlSetKeyboardLockKeys", {"1", "True", ""}) == "R=True");
    CHECK(becomes("B", "A=True; B=True; C=False; R=True"));
    Run("tlSetKeyboardLockKeys", {"", "1", "1"});
    CHECK(becomes("B", "A=False; B=True; C=True; R=True"));
    Run("tlSetKeyboardLockKeys", {"", "", ""});
    CHECK(becomes(" ", "A=False; C=False; R=True"));
}

TEST_CASE_FIXTURE(PluginTest, "the system's input block")
{
    FAKE(BlockInput, [](BOOL block) { return block ? Failing(ERROR_ACCESS_DENIED)() : TRUE; });
    CHECK(Run("tlBlockInput", {"1"}) == SystemFailure(ERROR_ACCESS_DENIED));
    CHECK(Run("tlBlockInput", {"0"}) == "R=True");
}

TEST_CASE_FIXTURE(PluginTest, "the blocking form")
{
    CHECK(Run("tlBlockInputEx", {"0"}) == "R=False (false)");
    CHECK(Run("tlBlockInputEx", {"1"}) == "R=True");
    CHECK(Run("tlBlockInputEx", {"1"}) == "R=False (false)");

    const HWND form = FindWindowA("TBlockInputForm", nullptr);
    BYTE alpha = 0;
    GetLayeredWindowAttributes(form, nullptr, &alpha, nullptr);
    CHECK(alpha == 1);
    CHECK((GetWindowLongA(form, GWL_EXSTYLE) & (WS_EX_TOPMOST | WS_EX_TOOLWINDOW)) ==
          (WS_EX_TOPMOST | WS_EX_TOOLWINDOW));
    PostMessageA(form, WM_SYSKEYDOWN, VK_F4, KF_ALTDOWN << 16);
    PumpMessages();
    for (const POINT point : {POINT{0, 0}, {300, 300}, {1279, 799}})
        CHECK(WindowFromPoint(point) == form);

    CHECK(Run("tlBlockInputEx", {"0"}) == "R=True");
    CHECK_FALSE(IsWindow(form));

    Run("tlBlockInputEx", {"1"});
    const HMODULE module = Utility().Module();
    UnloadAll();
    WNDCLASSA windowClass;
    CHECK_FALSE(FindWindowA("TBlockInputForm", nullptr));
    CHECK_FALSE(GetClassInfoA(module, "TBlockInputForm", &windowClass));
}

} // namespace tl
