#include "platform/Window.h"

#include "platform/Errors.h"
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
