#include "platform/Form.h"
#include "tests/support/BitmapFile.h"
#include "tests/support/PluginTest.h"
#include "tests/support/User.h"

namespace tl
{

namespace
{

// A white window at 600,300, 200 by 100, whose bottom right quarter is blue.
class Canvas final : public Form
{
public:
    Canvas()
    {
        Create({.ClassName = "Canvas", .Style = WS_POPUP, .Bounds = {600, 300, 800, 400}});
        ShowWindow(Handle(), SW_SHOW);
        REQUIRE(WaitUntil([&] { return ScreenPixel(750, 375) == Blue && GetForegroundWindow() == Handle(); }));
    }

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_PAINT)
            return Window::HandleMessage(message, wParam, lParam);
        Paint([](HDC dc) {
            PatBlt(dc, 0, 0, 200, 100, WHITENESS);
            SelectObject(dc, GetStockObject(DC_BRUSH));
            SetDCBrushColor(dc, Blue);
            PatBlt(dc, 100, 50, 100, 50, PATCOPY);
        });
        return 0;
    }
};

class ShotTest : public PluginTest
{
public:
    // `corner` is where the blue quarter starts in the picture.
    static void CheckShot(int width, int height, POINT corner)
    {
        const BitmapFile shot("shot.png");
        CHECK(shot.Width() == width);
        CHECK(shot.Height() == height);
        CHECK(shot.Pixel(corner.x, corner.y) == Blue);
        CHECK(shot.Pixel(corner.x - 1, corner.y) == White);
        CHECK(shot.Pixel(corner.x, corner.y - 1) == White);
    }

    std::string Select(Param width = 2, const char* style = "", const char* onMouseUp = "")
    {
        return Run("tlScreenAreaShot", {width, style, " ", "", "shot.png", onMouseUp});
    }

    Canvas canvas;
};

const User::Step FormIsUp = [] { return GetForegroundWindow() == FindWindowA("TScreenAreaForm", nullptr); };
const User::Step LeftDown = Mouse(MOUSEEVENTF_LEFTDOWN);
const User::Step LeftUp = Mouse(MOUSEEVENTF_LEFTUP);

User::Step See(int x, int y, COLORREF color)
{
    return [=] { return ScreenPixel(x, y) == color; };
}

User::Step SeeHint(const char* text)
{
    return [=] { return IsWindowVisible(FindWindowA("THintWindow", text)); };
}

} // namespace

TEST_CASE_FIXTURE(ShotTest, "shots of a window and of the screen")
{
    CHECK(Run("tlHandleShot", {"shot.png", canvas.Handle()}) == "R=True");
    CheckShot(200, 100, {100, 50});
    CHECK(Run("tlScreenShot", {"shot.png"}) == "R=True");
    CheckShot(1280, 800, {700, 350});
    CHECK(Run("tlActiveShot", {"shot.png"}) == "R=True");
    CheckShot(200, 100, {100, 50});

    SetCursorPos(700, 350);
    CHECK(ResultOf("tlColorUnderCursor") == "0,0,255");

    CHECK(Run("tlHandleShot", {"none.bmp", "1 "}) == InvalidArguments("tlHandleShot"));
    CHECK(Run("tlHandleShot", {"none.bmp", 4294967280}) == SystemFailure(ERROR_INVALID_WINDOW_HANDLE));
    CHECK(IsReported(Run("tlHandleShot", {"none.bmp", ApplicationWindow()}))); // it has no area
    CHECK_FALSE(FileExists("none.bmp"));
    CHECK(Run("tlScreenShot", {"no\\shot.bmp"}) ==
          Raised(R"(Cannot create file "C:\scratch\no\shot.bmp". )" + SystemErrorText(ERROR_PATH_NOT_FOUND)));
}

TEST_CASE_FIXTURE(ShotTest, "an area is dragged out on a frozen screen and confirmed with Enter")
{
    const User user{
        FormIsUp,
        [&] { CHECK_FALSE(IsWindowEnabled(MainWindow())); },
        [&] { PatBlt(GetDC(canvas.Handle()), 0, 0, 200, 100, BLACKNESS); },
        MoveTo(780, 390),
        SeeHint("780,390"),
        See(782, 10, Red),
        See(10, 392, Red),
        See(783, 360, Blue),
        LeftDown,
        MoveTo(650, 320),
        SeeHint("650,320 - 130,70"),
        See(650, 10, Red),
        See(780, 10, Red),
        LeftUp,
        See(10, 320, Green),
        MoveTo(100, 700),
        See(650, 10, Green),
        Press(VK_RETURN),
    };
    CHECK(Select(3) == "R=True");
    CheckShot(130, 70, {50, 30});
    CHECK(IsWindowEnabled(MainWindow()));
    CHECK(GetFocus() == canvas.Handle());
    CHECK_FALSE(FindWindowA("THintWindow", nullptr));
}

TEST_CASE_FIXTURE(ShotTest, "the other ways to confirm")
{
    // In one step, since Wine resets the modifiers to those of the real keyboard now and then.
    const auto controlClick = [] { return KeyDown(VK_CONTROL)() && LeftDown(); };
    {
        const User user{FormIsUp, MoveTo(690, 340), LeftDown, MoveTo(720, 360), LeftUp, MoveTo(690, 345), controlClick};
        CHECK(Select(INT_MIN) == "R=True");
        CheckShot(30, 20, {10, 10});
        LeftUp();
        KeyUp(VK_CONTROL)();
        REQUIRE(WaitUntil(See(750, 375, Blue)));
    }
    const User user{FormIsUp, MoveTo(680, 330), LeftDown, MoveTo(720, 360), LeftUp};
    CHECK(Select(INT_MAX, "", "True") == "R=True");
    CheckShot(40, 30, {20, 20});
}

TEST_CASE_FIXTURE(ShotTest, "Alt+Enter confirms, and a move that goes nowhere is skipped")
{
    int hints = 0;
    FAKE(SetWindowTextA, [&](auto... arguments) { return ++hints, SetWindowTextA(arguments...); });
    const auto moveNowhere = [&] {
        const int before = hints;
        SendMessageA(GetForegroundWindow(), WM_MOUSEMOVE, 0, 0);
        CHECK(hints == before);
    };
    const auto altEnter = [] { return KeyDown(VK_MENU)() && Press(VK_RETURN)() && KeyUp(VK_MENU)(); };
    const User user{FormIsUp,    MoveTo(690, 340), LeftDown, MoveTo(720, 360), SeeHint("720,360 - 30,20"),
                    moveNowhere, LeftUp,           altEnter};
    CHECK(Select() == "R=True");
    CheckShot(30, 20, {10, 10});
}

TEST_CASE_FIXTURE(ShotTest, "what does not confirm, and Esc")
{
    const User user{
        FormIsUp,
        MoveTo(610, 310),
        LeftDown,
        LeftUp,
        Press(VK_RETURN), // a click
        LeftDown,
        MoveTo(700, 310),
        LeftUp,
        Press(VK_RETURN), // no height
        LeftDown,
        MoveTo(790, 390),
        Mouse(MOUSEEVENTF_RIGHTUP),
        FormIsUp, // the wrong button
        [] {
            int drawn = 0;
            for (int x = 605; x < 695; ++x)
                drawn += ScreenPixel(x, 310) == RGB(1, 2, 3);
            return drawn > 30 && drawn < 80; // dashed, in the selected colour
        },
        Press(VK_ESCAPE),
    };
    CHECK(Run("tlScreenAreaShot", {1, "psDash", "", "1,2,3", "shot.png", "True"}) == "R=Cancel");
    LeftUp();
    CHECK_FALSE(FileExists("shot.png"));
    CHECK(Select("wide") == InvalidArguments("tlScreenAreaShot"));
}

TEST_CASE_FIXTURE(ShotTest, "WM_QUIT cancels the selection and is posted again")
{
    const User user{FormIsUp, [] { PostQuitMessage(3); }};
    CHECK(Select() == "R=Cancel");
    CHECK(TakeQuitCode() == 3);
}

TEST_CASE_FIXTURE(ShotTest, "an exception of the host ends the selection and gives the windows back")
{
    const User user{FormIsUp, [&] { PostRaisingMessage(MainWindow()); }};
    CHECK(Select() == RaisedByHost());
    CHECK(IsWindowEnabled(MainWindow()));
    CHECK_FALSE(FindWindowA("TScreenAreaForm", nullptr));
}

} // namespace tl
