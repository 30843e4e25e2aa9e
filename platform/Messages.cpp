#include "platform/Messages.h"

#include "platform/ForeignCall.h"

#include <windows.h>

namespace tl
{

namespace
{

// Messages that were sent are handled inside this call.
bool TakeMessage(MSG& message)
{
    return CallForeign(PeekMessageA, &message, nullptr, 0, 0, PM_REMOVE);
}

bool DispatchUnlessQuit(const MSG& message)
{
    if (message.message == WM_QUIT)
    {
        PostQuitMessage(static_cast<int>(message.wParam));
        return false;
    }
    TranslateMessage(&message);
    CallForeign(DispatchMessageA, &message);
    return true;
}

} // namespace

void PumpMessages()
{
    MSG message;
    while (TakeMessage(message) && DispatchUnlessQuit(message))
    {
    }
}

void RunMessageLoop(const std::function<bool()>& finished)
{
    // GetMessage would not return after a sent message that ends the loop.
    while (!finished())
    {
        MSG message;
        if (TakeMessage(message))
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
