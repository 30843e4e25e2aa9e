#include "platform/HintWindow.h"

#include "platform/DeviceContexts.h"

#include <algorithm>

namespace tl
{

namespace
{

constexpr SIZE Padding{5, 3};
constexpr int CursorClearance = 20;

} // namespace

HintWindow::HintWindow(HWND owner)
{
    Create({.ClassName = "THintWindow",
            .Style = WS_POPUP,
            .ExtendedStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE,
            .Parent = owner});
}

void HintWindow::Show(std::string text, POINT point)
{
    text_ = std::move(text);
    SetWindowTextA(Handle(), text_.c_str()); // for screen readers

    RECT size{};
    Draw(WindowDC(GetDC(Handle())).Get(), size, DT_CALCRECT);
    InflateRect(&size, Padding.cx, Padding.cy);

    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoA(MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), &monitor);
    const int left = std::min(point.x, monitor.rcMonitor.right - Width(size));
    const int below = point.y + CursorClearance;
    const int top = below + Height(size) <= monitor.rcMonitor.bottom ? below : point.y - CursorClearance - Height(size);

    SetWindowPos(Handle(), HWND_TOPMOST, left, top, Width(size), Height(size), SWP_NOACTIVATE | SWP_SHOWWINDOW);
    InvalidateRect(Handle(), nullptr, false);
}

LRESULT HintWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCHITTEST)
        return HTTRANSPARENT;
    if (message != WM_PAINT)
        return Window::HandleMessage(message, wParam, lParam);

    Paint([this](HDC dc) {
        RECT area;
        GetClientRect(Handle(), &area);
        FillRect(dc, &area, GetSysColorBrush(COLOR_INFOBK));
        FrameRect(dc, &area, GetSysColorBrush(COLOR_INFOTEXT));
        Draw(dc, area, DT_CENTER | DT_VCENTER);
    });
    return 0;
}

void HintWindow::Draw(HDC dc, RECT& area, UINT format) const
{
    const auto font = SelectInto(dc, GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
    DrawTextA(dc, text_.c_str(), text_.size(), &area, DT_SINGLELINE | DT_NOPREFIX | format);
}

} // namespace tl
