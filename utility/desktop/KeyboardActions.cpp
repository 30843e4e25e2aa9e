#include "utility/Actions.h"
#include "utility/desktop/KeyboardLockKeys.h"

namespace tl
{

bool KeyboardStateActionExec(const Action&, Variable control, Variable shift, Variable alt, Variable result)
{
    BYTE keys[256] = {};
    GetKeyboardState(keys);

    // Unlike every other action, this one writes its result first, and on failure before the message.
    const auto failure = FailureOf([&] {
        result.SetBoolean(true);
        control.SetBoolean(keys[VK_CONTROL] & 0x80);
        shift.SetBoolean(keys[VK_SHIFT] & 0x80);
        alt.SetBoolean(keys[VK_MENU] & 0x80);
    });
    if (failure)
    {
        result.SetBoolean(false);
        Fail(*failure);
    }
    return true;
}

bool GetKeyboardLockKeysActionExec(const Action&, Variable capsLock, Variable numLock, Variable scrollLock,
                                   Variable result)
{
    for (const auto& [variable, key] :
         {std::pair{capsLock, VK_CAPITAL}, {numLock, VK_NUMLOCK}, {scrollLock, VK_SCROLL}})
    {
        if (!IsBlank(variable.Name()))
            variable.SetBoolean(GetLockKeyState(key));
    }
    return Conclude(true, result);
}

bool SetKeyboardLockKeysActionExec(const Action&, Text capsLock, Text numLock, Text scrollLock, Variable result)
{
    SetLockKeyState(VK_NUMLOCK, TextToBoolean(numLock));
    SetLockKeyState(VK_CAPITAL, TextToBoolean(capsLock));
    SetLockKeyState(VK_SCROLL, TextToBoolean(scrollLock));
    return Conclude(true, result);
}

} // namespace tl
