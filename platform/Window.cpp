#include "platform/Window.h"

#include "platform/Bitmap.h"
#include "platform/Errors.h"
#include "platform/Messages.h"
#include "platform/Modules.h"

#include <algorithm>
#include <vector>

namespace tl
{

namespace
{

// Windows keeps a library's classes when it is unloaded, each pointing at a procedure that is gone.
class WindowClasses
{
public:
    ~WindowClasses()
    {
        for (const std::string_view name : names_)
            UnregisterClassA(name.data(), ThisModule());
    }

    void Register(const char* name, WNDPROC procedure)
    {
        if (std::ranges::count(names_, name) > 0)
            return;
        WNDCLASSA description{};
        description.lpfnWndProc = procedure;
        description.hInstance = ThisModule();
        description.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        description.lpszClassName = name;
        CheckWin32(RegisterClassA(&description) || GetLastError() == ERROR_CLASS_ALREADY_EXISTS);
        names_.push_back(name);
    }

private:
    std::vector<std::string_view> names_;
};

// Built first, and so destroyed after every global that owns a window.
[[gnu::init_priority(101)]] WindowClasses windowClasses;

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

Window::~Window()
{
    if (!handle_)
        return;
    SetWindowLongPtrA(handle_, GWLP_USERDATA, 0);
    DestroyWindow(handle_);
}

void Window::Create(const CreateParams& params)
{
    windowClasses.Register(params.ClassName, WindowProc);
    const RECT& bounds = params.Bounds;
    handle_ =
        CheckWin32(CreateWindowExA(params.ExtendedStyle, params.ClassName, "", params.Style, bounds.left, bounds.top,
                                   Width(bounds), Height(bounds), params.Parent, nullptr, ThisModule(), nullptr));
    SetWindowLongPtrA(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

LRESULT Window::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(handle_, message, wParam, lParam);
}

void Window::Paint(const std::function<void(HDC)>& draw)
{
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(handle_, &paint);
    const ScopeExit endPaint([&] { EndPaint(handle_, &paint); });
    const RECT& area = paint.rcPaint;
    if (!dc || IsRectEmpty(&area))
        return;

    const Bitmap buffer(Width(area), Height(area));
    SetWindowOrgEx(buffer.Canvas(), area.left, area.top, nullptr);
    draw(buffer.Canvas());
    BitBlt(dc, area.left, area.top, Width(area), Height(area), buffer.Canvas(), area.left, area.top, SRCCOPY);
}

void Window::ShowModal(const std::function<bool()>& finished)
{
    const HWND active = GetActiveWindow();
    const HWND focus = GetFocus();
    const std::vector<HWND> others = UsableWindowsOfThread();

    // They are enabled before this window goes, or Windows would activate another program.
    const ScopeExit restore([&] {
        for (const HWND other : others)
            EnableWindow(other, true);
        ShowWindow(handle_, SW_HIDE);
        if (IsWindow(active))
            SetActiveWindow(active);
        if (IsWindow(focus))
            SetFocus(focus);
    });

    ReleaseCapture();
    for (const HWND other : others)
        EnableWindow(other, false);
    ShowWindow(handle_, SW_SHOW);
    SetForegroundWindow(handle_);
    RunMessageLoop([&] { return !handle_ || finished(); });
}

LRESULT CALLBACK Window::WindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    auto* const window = reinterpret_cast<Window*>(GetWindowLongPtrA(handle, GWLP_USERDATA));
    if (window && message == WM_NCDESTROY)
        window->handle_ = nullptr;
    if (!window || message == WM_NCDESTROY)
        return DefWindowProcA(handle, message, wParam, lParam);

    LRESULT result = 0;
    IgnoreFailure([&] { result = window->HandleMessage(message, wParam, lParam); });
    return result;
}

POINT CursorPosition()
{
    POINT position{};
    GetCursorPos(&position);
    return position;
}

} // namespace tl
