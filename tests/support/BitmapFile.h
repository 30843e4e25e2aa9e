#pragma once

#include "platform/Files.h"

#include <doctest.h>

namespace tl
{

// A saved BMP file, read back by the system.
class BitmapFile
{
public:
    explicit BitmapFile(const char* path)
        : bitmap_(static_cast<HBITMAP>(LoadImageA(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE)))
    {
        REQUIRE(bitmap_.Get());
        CHECK(RecordAt<BITMAPFILEHEADER>(ReadWholeFile(path), 0)->bfSize == ReadWholeFile(path).size());
        GetObjectA(bitmap_.Get(), sizeof shape_, &shape_);
        SelectObject(canvas_.Get(), bitmap_.Get());
    }

    [[nodiscard]] int Width() const { return shape_.bmWidth; }
    [[nodiscard]] int Height() const { return shape_.bmHeight; }
    [[nodiscard]] COLORREF Pixel(int x, int y) const { return GetPixel(canvas_.Get(), x, y); }

private:
    UniqueGdiObject<HBITMAP> bitmap_;
    Unique<HDC, DeleteDC> canvas_{CreateCompatibleDC(nullptr)};
    BITMAP shape_;
};

inline constexpr COLORREF Red = RGB(255, 0, 0);
inline constexpr COLORREF Green = RGB(0, 255, 0);
inline constexpr COLORREF Blue = RGB(0, 0, 255);
inline constexpr COLORREF White = RGB(255, 255, 255);

} // namespace tl
