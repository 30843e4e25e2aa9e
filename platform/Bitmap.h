#pragma once

#include "platform/DeviceContexts.h"
#include "platform/ZStringView.h"

#include <string>

namespace tl
{

// The pixels of a bitmap as files hold them, bottom row first, at the bitmap's own depth.
struct DeviceIndependentBits
{
    BITMAPINFOHEADER Header;
    std::string ColorTable;
    std::string Pixels;
};

// The bitmap must not be selected into a device context.
[[nodiscard]] DeviceIndependentBits ReadBits(HBITMAP bitmap);

// A picture in the display's colour depth, ready to be drawn on.
class Bitmap
{
public:
    // Raises ESystemError for a size that is empty or too large.
    Bitmap(int width, int height);

    // A copy of a rectangle of `source`.
    Bitmap(HDC source, const RECT& area);

    Bitmap(Bitmap&&) = default;

    [[nodiscard]] HDC Canvas() const noexcept { return canvas_.Get(); }

    // Always in the BMP format. The file is not touched until all its bytes are ready.
    void SaveToFile(ZStringView path) const;

private:
    UniqueGdiObject<HBITMAP> bitmap_;
    MemoryDC canvas_; // deleted first: a bitmap cannot be deleted while it is selected
    HGDIOBJ stockBitmap_;
};

} // namespace tl
