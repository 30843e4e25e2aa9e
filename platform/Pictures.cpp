#include "platform/Pictures.h"

#include "platform/FloatingPoint.h"
#include "platform/Handles.h"
#include "platform/Window.h"

#include <objidl.h>

#include <algorithm>

// After objidl.h, which it needs and does not include.
#include <gdiplus.h>

namespace tl
{

void DrawPictureFile(HDC dc, const RECT& area, const std::wstring& path)
{
    const MaskFloatingPointTraps masked;
    Unique<ULONG_PTR, Gdiplus::GdiplusShutdown> library;
    const Gdiplus::GdiplusStartupInput input;
    if (Gdiplus::GdiplusStartup(library.Put(), &input, nullptr) != Gdiplus::Ok)
        return;

    Gdiplus::Image image(path.c_str());
    if (image.GetLastStatus() != Gdiplus::Ok || image.GetWidth() == 0 || image.GetHeight() == 0)
        return;

    const double scale = std::min({1.0, 1.0 * Width(area) / image.GetWidth(), 1.0 * Height(area) / image.GetHeight()});
    const int width = std::max<int>(image.GetWidth() * scale, 1);
    const int height = std::max<int>(image.GetHeight() * scale, 1);
    Gdiplus::Graphics graphics(dc);
    graphics.DrawImage(&image, area.left + (Width(area) - width) / 2, area.top + (Height(area) - height) / 2, width,
                       height);
}

} // namespace tl
