#include "utility/shots/ShotsUtilities.h"

#include "platform/Bitmap.h"
#include "platform/Errors.h"
#include "platform/Window.h"

namespace tl
{

void SaveWindowShot(HWND window, ZStringView file)
{
    RECT bounds;
    CheckWin32(GetWindowRect(window, &bounds));
    const WindowDC dc(CheckWin32(GetWindowDC(window)));
    Bitmap(dc.Get(), {0, 0, Width(bounds), Height(bounds)}).SaveToFile(file);
}

void SaveForegroundWindowShot(ZStringView file)
{
    SaveWindowShot(GetForegroundWindow(), file);
}

void SaveDesktopShot(ZStringView file)
{
    SaveWindowShot(GetDesktopWindow(), file);
}

} // namespace tl
