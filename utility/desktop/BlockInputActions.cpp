#include "platform/Window.h"
#include "utility/Actions.h"

#include <memory>

namespace tl
{

namespace
{

// Covers the primary screen and takes all input there, while being all but invisible.
class TBlockInputForm final : Window
{
public:
    TBlockInputForm()
    {
        Create({.ClassName = "TBlockInputForm",
                .Style = WS_POPUP,
                .ExtendedStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_LAYERED,
                .Bounds = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}});

        // At 0 the mouse would pass through.
        CheckWin32(SetLayeredWindowAttributes(Handle(), 0, 1, LWA_ALPHA));
    }

    void Show() const { ShowWindow(Handle(), SW_SHOW); }

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_ERASEBKGND)
            return 1;
        if (message == WM_CLOSE) // where Alt+F4 ends up
            return 0;
        return Window::HandleMessage(message, wParam, lParam);
    }
};

std::unique_ptr<TBlockInputForm> blockInputForm;

} // namespace

bool BlockInputActionExec(const Action&, Text block, Variable result)
{
    return ConcludeSystemCall(BlockInput(TextToBoolean(block)), result);
}

bool BlockInputExActionExec(const Action&, Text block, Variable result)
{
    if (TextToBoolean(block) == (blockInputForm != nullptr))
        return Conclude(false, result);

    // The pointer changes first: showing or destroying the form moves the focus, which may run script.
    if (blockInputForm)
    {
        blockInputForm.reset();
    }
    else
    {
        blockInputForm = std::make_unique<TBlockInputForm>();
        blockInputForm->Show();
    }
    return Conclude(true, result);
}

} // namespace tl
