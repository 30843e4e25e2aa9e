#pragma once

#include "platform/ZStringView.h"

#include <windows.h>

namespace tl
{

// Frame and caption included. A window that cannot be captured raises ESystemError, and no file is written.
void SaveWindowShot(HWND window, ZStringView file);
void SaveForegroundWindowShot(ZStringView file);
void SaveDesktopShot(ZStringView file);

} // namespace tl
