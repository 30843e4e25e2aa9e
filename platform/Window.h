#pragma once

#include <windows.h>

namespace tl
{

// A window that lives as long as its object. Its class is registered on first use and unregistered at unload.
class Window
{
public:
    Window(const Window&) = delete;

    // Nil before Create, and once someone else has destroyed the window.
    [[nodiscard]] HWND Handle() const noexcept { return handle_; }

protected:
    struct CreateParams
    {
        const char* ClassName; // a literal, since it is kept until unload
        DWORD Style = 0;
        DWORD ExtendedStyle = 0;
        RECT Bounds{};
        HWND Parent = nullptr;
    };

    Window() = default;
    ~Window();

    void Create(const CreateParams& params);

    // May raise: the message is then dropped. May also end this object's life as its last act.
    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    static LRESULT CALLBACK WindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

    HWND handle_ = nullptr;
};

[[nodiscard]] constexpr int Width(const RECT& rectangle)
{
    return rectangle.right - rectangle.left;
}

[[nodiscard]] constexpr int Height(const RECT& rectangle)
{
    return rectangle.bottom - rectangle.top;
}

// The origin when the system does not tell, as on a locked desktop.
[[nodiscard]] POINT CursorPosition();

} // namespace tl
