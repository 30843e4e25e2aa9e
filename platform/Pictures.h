#pragma once

#include <windows.h>

#include <string>

namespace tl
{

// Draws a bitmap, icon, metafile, JPEG, GIF or PNG file in the middle of `area`, shrunk when it does not fit.
// Any other file draws nothing.
void DrawPictureFile(HDC dc, const RECT& area, const std::wstring& path);

} // namespace tl
