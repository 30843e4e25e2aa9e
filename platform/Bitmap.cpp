#include "platform/Bitmap.h"

#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/Window.h"

namespace tl
{

namespace
{

// GDI does not say why it fails, and it is nearly always for lack of memory.
template <class Result>
Result CheckGdi(Result result)
{
    if (!result)
        throw ESystemError(ERROR_NOT_ENOUGH_MEMORY);
    return result;
}

} // namespace

DeviceIndependentBits ReadBits(HBITMAP bitmap)
{
    BITMAP shape;
    CheckGdi(GetObjectA(bitmap, sizeof shape, &shape));
    const WORD depth = shape.bmPlanes * shape.bmBitsPixel;
    const std::size_t rowBytes = (shape.bmWidth * depth + 31) / 32 * 4;
    std::string pixels(rowBytes * shape.bmHeight, '\0');

    struct
    {
        BITMAPINFOHEADER Header;
        RGBQUAD Colors[256];
    } info{};
    info.Header = {sizeof info.Header, shape.bmWidth, shape.bmHeight, 1, depth, BI_RGB, pixels.size(), 0, 0, 0, 0};
    const WindowDC screen(GetDC(nullptr));
    CheckGdi(GetDIBits(screen.Get(), bitmap, 0, shape.bmHeight, pixels.data(), reinterpret_cast<BITMAPINFO*>(&info),
                       DIB_RGB_COLORS));

    const std::size_t tableBytes = depth <= 8 ? sizeof(RGBQUAD) << depth : 0;
    return {info.Header, std::string(BytesOf(info.Colors).substr(0, tableBytes)), std::move(pixels)};
}

Bitmap::Bitmap(int width, int height)
{
    if (width <= 0 || height <= 0)
        throw ESystemError(ERROR_INVALID_PARAMETER);
    const WindowDC screen(GetDC(nullptr));
    bitmap_ = UniqueGdiObject<HBITMAP>(CheckGdi(CreateCompatibleBitmap(screen.Get(), width, height)));
    canvas_ = MemoryDC(CheckGdi(CreateCompatibleDC(screen.Get())));
    stockBitmap_ = SelectObject(Canvas(), bitmap_.Get());
}

Bitmap::Bitmap(HDC source, const RECT& area) : Bitmap(Width(area), Height(area))
{
    CheckWin32(BitBlt(Canvas(), 0, 0, Width(area), Height(area), source, area.left, area.top, SRCCOPY));
}

void Bitmap::SaveToFile(ZStringView path) const
{
    const auto deselected = SelectInto(Canvas(), stockBitmap_);
    const DeviceIndependentBits bits = ReadBits(bitmap_.Get());

    BITMAPFILEHEADER header{};
    header.bfType = MAKEWORD('B', 'M');
    header.bfOffBits = sizeof header + sizeof bits.Header + bits.ColorTable.size();
    header.bfSize = header.bfOffBits + bits.Pixels.size();
    WriteWholeFile(path, Concat(BytesOf(header), BytesOf(bits.Header), bits.ColorTable, bits.Pixels));
}

} // namespace tl
