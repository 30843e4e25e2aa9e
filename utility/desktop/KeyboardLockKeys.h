#pragma once

#include <windows.h>

namespace tl
{

// `key` is VK_CAPITAL, VK_NUMLOCK or VK_SCROLL.

// As the thread has taken it from its queue, which may lag behind the keyboard.
[[nodiscard]] bool GetLockKeyState(BYTE key);

// Presses the key unless it is so already.
void SetLockKeyState(BYTE key, bool on);

} // namespace tl
