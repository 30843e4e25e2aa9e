#include "platform/Form.h"

#include "platform/Bitmap.h"
#include "platform/Errors.h"
#include "platform/Messages.h"

#include <vector>

namespace tl
{

namespace
{

std::vector<HWND> UsableWindowsOfThread()
{
    std::vector<HWND> windows;
    const WNDENUMPROC collect = [](HWND window, LPARAM list) CALLBACK -> BOOL {
        return IgnoreFailure([&] {
            if (IsWindowVisible(window) && IsWindowEnabled(window))
                reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
        });
    };
    EnumThreadWindows(GetCurrentThreadId(), collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

} // namespace

void Form::Paint(const std::function<void(HDC)>& draw)
{
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(Handle(), &paint);
    const ScopeExit endPaint([&] { EndPaint(Handle(), &paint); });
    const RECT& area = paint.rcPaint;
    if (!dc || IsRectEmpty(&area))
        return;

    const Bitmap buffer(Width(area), Height(area));
    SetWindowOrgEx(buffer.Canvas(), area.left, area.top, nullptr);
    draw(buffer.Canvas());
    BitBlt(dc, area.left, area.top, Width(area), Height(area), buffer.Canvas(), area.left, area.top, SRCCOPY);
}

void Form::ShowModal(const std::function<bool()>& finished)
{
    const HWND active = GetActiveWindow();
    const HWND focus = GetFocus();
    const std::vector<HWND> others = UsableWindowsOfThread();

    // They are enabled before this window goes, or Windows would activate another program.
    const ScopeExit restore([&] {
        for (const HWND other : others)
            EnableWindow(other, true);
        ShowWindow(Handle(), SW_HIDE);
        if (IsWindow(active))
            SetActiveWindow(active);
        if (IsWindow(focus))
            SetFocus(focus);
    });

    ReleaseCapture();
    for (const HWND other : others)
        EnableWindow(other, false);
    ShowWindow(Handle(), SW_SHOW);
    SetForegroundWindow(Handle());
    RunMessageLoop([&] { return !Handle() || finished(); });
}

} // namespace tl
