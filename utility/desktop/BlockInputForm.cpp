#include "utility/desktop/BlockInputForm.h"

#include "platform/Errors.h"

namespace tl
{

TBlockInputForm::TBlockInputForm()
{
    // No caption: the user would hit its invisible close button, or drag the form aside.
    Create({.ClassName = "TBlockInputForm",
            .Style = WS_POPUP,
            .ExtendedStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_LAYERED,
            .Bounds = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}});

    // At 0 the mouse would pass through.
    CheckWin32(SetLayeredWindowAttributes(Handle(), 0, 1, LWA_ALPHA));
}

void TBlockInputForm::Show() const
{
    ShowWindow(Handle(), SW_SHOW);
}

LRESULT TBlockInputForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ERASEBKGND)
        return 1;
    if (message == WM_CLOSE) // where Alt+F4 ends up
        return 0;
    return Window::HandleMessage(message, wParam, lParam);
}

} // namespace tl
