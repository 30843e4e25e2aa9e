#include "bridge/Globals.h"
#include "bridge/Variables.h"
#include "utility/Actions.h"

namespace tl
{

namespace
{

constexpr const char* MainWindowClass = "TWorkform";
constexpr const char* TaskbarWindowClass = "TApplication";

void ShowPublicationWindow(const char* className, int command)
{
    if (const HWND window = FindWindowA(className, GetPublicationTitle().c_str()))
        ShowWindow(window, command);
}

// A right-justified item takes every item after it along to the right edge.
bool AlignMenuItem(const Action& action, Number positionText, bool toRight, Variable result)
{
    const auto position = ParseWholeNumber(positionText);
    if (!position)
        return action.FailWithInvalidArguments(result);
    const HMENU menu = GetMenu(HostWindowHandle);
    if (!menu)
        return Conclude(false, result);

    MENUITEMINFOA item{};
    item.cbSize = sizeof item;
    item.fMask = MIIM_FTYPE;
    if (!GetMenuItemInfoA(menu, *position, true, &item))
        return FailWithLastError(result);
    item.fType = toRight ? item.fType | MFT_RIGHTJUSTIFY : item.fType & ~MFT_RIGHTJUSTIFY;
    item.fType &= ~MFT_BITMAP; // reported, but refused when it is written back; the item keeps its bitmap
    if (!SetMenuItemInfoA(menu, *position, true, &item))
        return FailWithLastError(result);
    DrawMenuBar(HostWindowHandle);
    return Conclude(true, result);
}

} // namespace

bool HideCursorActionExec(const Action&)
{
    ShowCursor(false);
    return true;
}

bool ShowCursorActionExec(const Action&)
{
    ShowCursor(true);
    return true;
}

bool HidePublicationActionExec(const Action&)
{
    ShowPublicationWindow(MainWindowClass, SW_HIDE);
    ShowPublicationWindow(TaskbarWindowClass, SW_HIDE);
    return true;
}

bool ShowPublicationActionExec(const Action&)
{
    ShowPublicationWindow(MainWindowClass, SW_RESTORE);
    ShowPublicationWindow(TaskbarWindowClass, SW_RESTORE);
    return true;
}

bool HideFromTaskbarActionExec(const Action&)
{
    ShowPublicationWindow(TaskbarWindowClass, SW_HIDE);
    return true;
}

bool ShowOnTaskbarActionExec(const Action&)
{
    ShowPublicationWindow(TaskbarWindowClass, SW_RESTORE);
    return true;
}

bool MenuAlignToRightActionExec(const Action& action, Number position, Variable result)
{
    return AlignMenuItem(action, position, true, result);
}

bool MenuAlignToLeftActionExec(const Action& action, Number position, Variable result)
{
    return AlignMenuItem(action, position, false, result);
}

} // namespace tl
