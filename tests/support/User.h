#pragma once

#include <windows.h>

#include <deque>
#include <functional>

namespace tl
{

// Plays the person at the screen while an action waits in a modal loop. A timer takes one step at a time, and only
// when the input of the step before has been handled. A step that answers false is tried again.
class User
{
public:
    class Step : public std::function<bool()>
    {
    public:
        Step(auto step)
            : function([step]() mutable {
                  if constexpr (std::is_void_v<decltype(step())>)
                      return step(), true;
                  else
                      return static_cast<bool>(step());
              })
        {
        }
    };

    User(std::initializer_list<Step> steps);
    User(const User&) = delete;
    ~User(); // fails the test when steps are left

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD);

    std::deque<Step> steps_;
    UINT_PTR timer_;
    int tries_ = 0;
    bool busy_ = false;
};

// The system dialog that is up; nil while there is none.
[[nodiscard]] HWND Dialog();

// At any depth below `parent`.
[[nodiscard]] HWND FindDescendant(HWND parent, const std::function<bool(HWND)>& matches);

[[nodiscard]] User::Step ClickButton(int id);
[[nodiscard]] User::Step MoveTo(int x, int y);
[[nodiscard]] User::Step Mouse(DWORD event);
[[nodiscard]] User::Step KeyDown(BYTE key);
[[nodiscard]] User::Step KeyUp(BYTE key);
[[nodiscard]] User::Step Press(BYTE key);

[[nodiscard]] COLORREF ScreenPixel(int x, int y);

} // namespace tl
