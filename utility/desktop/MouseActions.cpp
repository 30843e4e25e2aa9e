#include "platform/FloatingPoint.h"
#include "platform/Window.h"
#include "utility/Actions.h"

#include <cmath>
#include <tuple>

namespace tl
{

namespace
{

struct MouseButton
{
    std::string_view Name;
    DWORD Down;
    DWORD Up;
};

constexpr MouseButton MouseButtons[] = {
    {"mbLeft", MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP},
    {"mbRight", MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP},
    {"mbMiddle", MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP},
};

// In steps of two pixels along a straight line. False when the system refuses a move.
bool MoveCursorSmooth(int targetX, int targetY, int delay)
{
    const KeepControlWord hostWord;
    SetControlWord(0x027F); // 53 bits, to nearest: the path must not depend on how the host computes
    const POINT start = CursorPosition();
    for (double x = start.x, y = start.y; x != targetX || y != targetY; Sleep(std::max(delay, 1)))
    {
        const double dx = targetX - x;
        const double dy = targetY - y;
        const double distance = std::sqrt(dx * dx + dy * dy);
        x = distance > 1 ? x + dx / (distance * 0.5) : targetX;
        y = distance > 1 ? y + dy / (distance * 0.5) : targetY;
        if (!SetCursorPos(std::lrint(x), std::lrint(y)))
            return false;
    }
    return true;
}

} // namespace

bool ClickMouseActionExec(const Action& action, Number countText, Text buttonName, Variable result)
{
    const auto count = ParseWholeNumber(countText);
    const auto button = std::ranges::find(MouseButtons, std::string_view(buttonName), &MouseButton::Name);
    if (!count || button == std::end(MouseButtons))
        return action.FailWithInvalidArguments(result);

    // The first two clicks make a double click; each later one stands alone.
    for (int click = 0; click < *count; ++click)
    {
        mouse_event(button->Down, 0, 0, 0, 0);
        mouse_event(button->Up, 0, 0, 0, 0);
        if (click > 0)
            Sleep(GetDoubleClickTime());
    }
    return Conclude(true, result);
}

bool GetMousePosActionExec(const Action&, Variable x, Variable y)
{
    const POINT position = CursorPosition();
    x.SetNumber(position.x);
    y.SetNumber(position.y);
    return true;
}

bool SetMousePosActionExec(const Action& action, Number x, Number y, Variable result)
{
    const auto numbers = ParseWholeNumbers(x, y);
    if (!numbers)
        return action.FailWithInvalidArguments(result);
    return ConcludeSystemCall(std::apply(SetCursorPos, *numbers), result);
}

bool SetMousePosExActionExec(const Action& action, Number x, Number y, Number delay, Variable result)
{
    const auto numbers = ParseWholeNumbers(x, y, delay);
    if (!numbers)
        return action.FailWithInvalidArguments(result);
    return ConcludeSystemCall(std::apply(MoveCursorSmooth, *numbers), result);
}

} // namespace tl
