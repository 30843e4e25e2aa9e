#include "utility/desktop/KeyboardLockKeys.h"

namespace tl
{

bool GetLockKeyState(BYTE key)
{
    return GetKeyState(key) & 1;
}

void SetLockKeyState(BYTE key, bool on)
{
    if (GetLockKeyState(key) == on)
        return;
    keybd_event(key, 0, 0, 0);
    keybd_event(key, 0, KEYEVENTF_KEYUP, 0);
}

} // namespace tl
