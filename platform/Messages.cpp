#include "platform/Messages.h"

#include <windows.h>

namespace tl
{

namespace
{

bool DispatchUnlessQuit(const MSG& message)
{
    if (message.message == WM_QUIT)
    {
        PostQuitMessage(static_cast<int>(message.wParam));
        return false;
    }
    TranslateMessage(&message);
    DispatchMessageA(&message);
    return true;
}

} // namespace

void PumpMessages()
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE) && DispatchUnlessQuit(message))
    {
    }
}

void RunMessageLoop(const std::function<bool()>& finished)
{
    // GetMessage would not return after a sent message that ends the loop.
    while (!finished())
    {
        MSG message;
        if (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
        {
            if (!DispatchUnlessQuit(message))
                return;
        }
        else if (!finished())
        {
            WaitMessage();
        }
    }
}

} // namespace tl
