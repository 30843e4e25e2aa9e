#include "platform/CodePage.h"
#include "platform/Window.h"
#include "utility/Actions.h"
#include "utility/desktop/WindowHandles.h"

namespace tl
{

namespace
{

// `work` gets the window, and answers false with the last error set when it fails.
bool WithWindow(const Action& action, Number handle, Variable result, auto work)
{
    const auto window = ParseWindowHandle(handle);
    if (!window)
        return action.FailWithInvalidArguments(result);
    if (!IsWindow(*window))
        return Fail(SystemErrorText(ERROR_INVALID_WINDOW_HANDLE), result);
    return ConcludeSystemCall(work(*window), result);
}

// The same, for work that needs the window's rectangle.
bool WithBounds(const Action& action, Number handle, Variable result, auto work)
{
    return WithWindow(action, handle, result, [&](HWND window) {
        RECT bounds;
        return GetWindowRect(window, &bounds) && work(window, bounds);
    });
}

// Nil for a text that names no window; some of those would address every window at once.
HWND WindowOrNone(Number handle)
{
    const HWND window = ParseWindowHandle(handle).value_or(nullptr);
    return IsWindow(window) ? window : nullptr;
}

bool ChangeStyle(HWND window, LONG bits, LONG values)
{
    return SetWindowLongA(window, GWL_STYLE, (GetWindowLongA(window, GWL_STYLE) & ~bits) | values) != 0;
}

bool SetCaption(HWND window, bool shown)
{
    if (!ChangeStyle(window, WS_CAPTION, shown ? WS_CAPTION : 0))
        return false;
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_FRAMECHANGED | SWP_NOOWNERZORDER);
    return true;
}

bool EnableCloseCommand(HWND window, bool enabled)
{
    SetLastError(ERROR_SUCCESS);
    EnableMenuItem(GetSystemMenu(window, false), SC_CLOSE, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
    return GetLastError() == ERROR_SUCCESS;
}

bool Show(const Action& action, Number handle, int command, Variable result)
{
    return WithWindow(action, handle, result, [&](HWND window) {
        ShowWindow(window, command); // answers with the earlier visibility, not with success
        return true;
    });
}

// At most 254 bytes, in whole characters.
std::string TitleOf(HWND window)
{
    wchar_t text[255];
    if (!window || !GetWindowTextW(window, text, std::size(text)))
        return "";
    std::string title = WideToAnsi(text).substr(0, std::size(text) - 1);
    if (EndsInHalfCharacter(title))
        title.pop_back();
    return title;
}

// 1 normal, 2 minimised, 3 maximised, -1 anything else.
int GetWindowShowState(HWND window)
{
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    const bool known = GetWindowPlacement(window, &placement) && placement.showCmd >= SW_SHOWNORMAL &&
                       placement.showCmd <= SW_SHOWMAXIMIZED;
    return known ? static_cast<int>(placement.showCmd) : -1;
}

} // namespace

bool HideAppCaptionActionExec(const Action& action, Number handle, Variable result)
{
    return WithWindow(action, handle, result, [](HWND window) { return SetCaption(window, false); });
}

bool ShowAppCaptionActionExec(const Action& action, Number handle, Variable result)
{
    return WithWindow(action, handle, result, [](HWND window) { return SetCaption(window, true); });
}

bool GetWindowPosActionExec(const Action& action, Number handle, Variable left, Variable top, Variable result)
{
    return WithBounds(action, handle, result, [&](HWND, const RECT& bounds) {
        left.SetNumber(bounds.left);
        top.SetNumber(bounds.top);
        return true;
    });
}

bool SetWindowPosActionExec(const Action& action, Number handle, Number leftText, Number topText, Variable result)
{
    const auto left = ParseWholeNumber(leftText);
    const auto top = ParseWholeNumber(topText);
    if (!left || !top)
        return action.FailWithInvalidArguments(result);
    return WithBounds(action, handle, result, [&](HWND window, const RECT& bounds) {
        return MoveWindow(window, *left, *top, Width(bounds), Height(bounds), true);
    });
}

bool GetWindowSizeActionExec(const Action& action, Number handle, Variable width, Variable height, Variable result)
{
    return WithBounds(action, handle, result, [&](HWND, const RECT& bounds) {
        width.SetNumber(Width(bounds));
        height.SetNumber(Height(bounds));
        return true;
    });
}

bool SetWindowSizeActionExec(const Action& action, Number handle, Number widthText, Number heightText, Variable result)
{
    const auto width = ParseWholeNumber(widthText);
    const auto height = ParseWholeNumber(heightText);
    if (!width || !height)
        return action.FailWithInvalidArguments(result);
    return WithBounds(action, handle, result, [&](HWND window, const RECT& bounds) {
        return MoveWindow(window, bounds.left, bounds.top, *width, *height, true);
    });
}

bool WindowButtonsActionExec(const Action& action, Number handle, Text minimize, Text maximize, Text close,
                             Variable result)
{
    const LONG boxes = (TextToBoolean(minimize) ? WS_MINIMIZEBOX : 0) | (TextToBoolean(maximize) ? WS_MAXIMIZEBOX : 0);
    return WithWindow(action, handle, result, [&](HWND window) {
        return ChangeStyle(window, WS_MINIMIZEBOX | WS_MAXIMIZEBOX, boxes) &&
               EnableCloseCommand(window, TextToBoolean(close));
    });
}

bool SetWindowOnTopActionExec(const Action& action, Number handle, Text onTop, Variable result)
{
    const HWND place = TextToBoolean(onTop) ? HWND_TOPMOST : HWND_NOTOPMOST;
    return WithWindow(action, handle, result,
                      [&](HWND window) { return SetWindowPos(window, place, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); });
}

bool MinimizeWindowActionExec(const Action& action, Number handle, Variable result)
{
    return Show(action, handle, SW_MINIMIZE, result);
}

bool RestoreWindowActionExec(const Action& action, Number handle, Variable result)
{
    return Show(action, handle, SW_RESTORE, result);
}

bool FindWindowActionExec(const Action&, Text title, Variable handle)
{
    handle.SetNumber(WindowHandleToNumber(IsBlank(title) ? GetActiveWindow() : FindWindowA(nullptr, title.c_str())));
    return true;
}

bool GetWindowTextActionExec(const Action&, Number handle, Variable result)
{
    result.Set(TitleOf(WindowOrNone(handle)));
    return true;
}

bool SetWindowTextActionExec(const Action&, Number handle, Text text, Variable result)
{
    const HWND window = WindowOrNone(handle);
    return Conclude(window && SetWindowTextA(window, text.c_str()), result);
}

bool GetForegroundWindowActionExec(const Action&, Variable handle)
{
    handle.SetNumber(WindowHandleToNumber(GetForegroundWindow()));
    return true;
}

bool GetWindowStateActionExec(const Action&, Number handle, Variable state)
{
    state.SetNumber(GetWindowShowState(WindowOrNone(handle)));
    return true;
}

} // namespace tl
