#include "tests/support/User.h"

#include "platform/DeviceContexts.h"

#include <doctest.h>

namespace tl
{

namespace
{

constexpr UINT StepInterval = 50;
constexpr int MostTries = 15'000 / StepInterval;

User* theUser;

} // namespace

User::User(std::initializer_list<Step> steps) : steps_(steps), timer_(SetTimer(nullptr, 0, StepInterval, OnTimer))
{
    theUser = this;
}

User::~User()
{
    KillTimer(nullptr, timer_);
    theUser = nullptr;
    CHECK(steps_.size() == 0);
}

void CALLBACK User::OnTimer(HWND, UINT, UINT_PTR, DWORD)
{
    if (!theUser || theUser->busy_ || theUser->steps_.empty())
        return;
    User& user = *theUser;
    user.busy_ = true;
    const bool done = user.steps_.front()();
    user.busy_ = false;
    if (!done && ++user.tries_ < MostTries)
        return;

    user.steps_.pop_front();
    user.tries_ = 0;
    CHECK_MESSAGE(done, "gave up on a step, with " << user.steps_.size() << " to go");
}

HWND Dialog()
{
    const HWND dialog = FindWindowA("#32770", nullptr);
    return IsWindowVisible(dialog) ? dialog : nullptr;
}

HWND FindDescendant(HWND parent, const std::function<bool(HWND)>& matches)
{
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    {
        if (const HWND found = matches(child) ? child : FindDescendant(child, matches))
            return found;
    }
    return nullptr;
}

User::Step ClickButton(int id)
{
    return [=] { return Dialog() && PostMessageA(Dialog(), WM_COMMAND, id, 0); };
}

User::Step MoveTo(int x, int y)
{
    return [=] {
        SetCursorPos(x, y);
        mouse_event(MOUSEEVENTF_MOVE, 0, 0, 0, 0);
    };
}

User::Step Mouse(DWORD event)
{
    return [=] { mouse_event(event, 0, 0, 0, 0); };
}

User::Step KeyDown(BYTE key)
{
    return [=] { keybd_event(key, 0, 0, 0); };
}

User::Step KeyUp(BYTE key)
{
    return [=] { keybd_event(key, 0, KEYEVENTF_KEYUP, 0); };
}

User::Step Press(BYTE key)
{
    return [=] { return KeyDown(key)() && KeyUp(key)(); };
}

COLORREF ScreenPixel(int x, int y)
{
    return GetPixel(WindowDC(GetDC(nullptr)).Get(), x, y);
}

} // namespace tl
