#include "platform/Icons.h"

#include "platform/Bitmap.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/ForeignCall.h"
#include "platform/Format.h"
#include "platform/Modules.h"
#include "platform/Paths.h"

#include <shellapi.h>
#include <shlwapi.h>

#include <algorithm>
#include <tuple>
#include <vector>

namespace tl
{

namespace
{

struct IconFileHeader
{
    WORD Reserved;
    WORD Type;
    WORD ImageCount;
};

struct IconFileEntry
{
    BYTE Width;
    BYTE Height;
    BYTE ColorCount;
    BYTE Reserved;
    WORD Planes;
    WORD BitCount;
    DWORD ImageSize;
    DWORD ImageOffset;
};

constexpr WORD IconType = 1;
constexpr int LargestSide = 1024;

struct IconImage
{
    std::string_view Bytes;
    int Width;
    int Height;
    int Depth;
    std::size_t MissingMaskBytes = 0;
};

[[noreturn]] void ThrowInvalidIcon()
{
    throw std::runtime_error("Icon image is not valid");
}

std::optional<IconImage> MeasurePng(std::string_view bytes)
{
    const auto width = RecordAt<DWORD>(bytes, 16);
    const auto height = RecordAt<DWORD>(bytes, 20);
    if (!width || !height)
        return std::nullopt;
    return IconImage{bytes, static_cast<int>(_byteswap_ulong(*width)), static_cast<int>(_byteswap_ulong(*height)), 32};
}

// The system trusts a bitmap's header, so everything that it promises must really be there.
std::optional<IconImage> MeasureBitmap(std::string_view bytes)
{
    const auto header = RecordAt<BITMAPINFOHEADER>(bytes, 0);
    if (!header || header->biSize != sizeof *header || header->biPlanes > 1 || header->biClrUsed > 256)
        return std::nullopt;
    const int depth = header->biBitCount;
    const bool hasColorMasks = header->biCompression == BI_BITFIELDS && (depth == 16 || depth == 32);
    if (!std::ranges::count(std::initializer_list{1, 4, 8, 16, 24, 32}, depth) ||
        (header->biCompression != BI_RGB && !hasColorMasks))
        return std::nullopt;

    IconImage image{bytes, header->biWidth, header->biHeight / 2, depth}; // the mask counts in the height
    const std::uint64_t colors = header->biClrUsed == 0 && depth <= 8 ? 1 << depth : header->biClrUsed;
    const auto planeBytes = [&](std::uint64_t bits) { return (image.Width * bits + 31) / 32 * 4 * image.Height; };
    const std::uint64_t size = sizeof *header + (colors + 3 * hasColorMasks) * 4 + planeBytes(depth) + planeBytes(1);
    if (size <= bytes.size())
        return image;
    if (depth != 32 || size - planeBytes(1) > bytes.size())
        return std::nullopt;
    image.MissingMaskBytes = size - bytes.size(); // its alpha channel makes up for them
    return image;
}

// Nothing when the image, or its entry in the directory, lies beyond the end of the file.
std::optional<std::string_view> ImageBytes(std::string_view file, int index)
{
    const auto entry = RecordAt<IconFileEntry>(file, sizeof(IconFileHeader) + index * sizeof(IconFileEntry));
    if (!entry || std::uint64_t{entry->ImageOffset} + entry->ImageSize > file.size())
        return std::nullopt;
    return file.substr(entry->ImageOffset, entry->ImageSize);
}

bool PointsBeyondItsEnd(std::string_view file)
{
    const auto header = RecordAt<IconFileHeader>(file, 0);
    for (int index = 0; header && header->Type == IconType && index < header->ImageCount; ++index)
    {
        if (!ImageBytes(file, index))
            return true;
    }
    return false;
}

// Damaged images are passed over.
std::vector<IconImage> ListImages(std::string_view file)
{
    const auto header = RecordAt<IconFileHeader>(file, 0);
    if (!header)
        ThrowStreamReadError();
    if (header->Type > IconType)
        ThrowInvalidIcon();

    std::vector<IconImage> images;
    for (int index = 0; index < header->ImageCount; ++index)
    {
        const std::string_view bytes = ImageBytes(file, index).value_or("");
        const auto image = bytes.starts_with("\x89PNG") ? MeasurePng(bytes) : MeasureBitmap(bytes);
        if (image && std::min(image->Width, image->Height) > 0 && std::max(image->Width, image->Height) <= LargestSide)
            images.push_back(*image);
    }
    return images;
}

} // namespace

UniqueIcon AssociatedIcon(std::string_view path)
{
    RequireWithinMaxPath(path);
    std::string buffer(path);

    // The shell trusts an icon file's directory. Its fault could be caught, but would leave the file locked for good.
    std::string bytes;
    if (PathMatchSpecA(buffer.c_str(), "*.ico") && IgnoreFailure([&] { bytes = ReadWholeFile(buffer); }) &&
        PointsBeyondItsEnd(bytes))
        return IconFromFileBytes(bytes);

    buffer.resize(2048); // the shell writes the path of the icon's own file here
    WORD index = 0;
    SetLastError(ERROR_SUCCESS);
    UniqueIcon icon(CallWithTrapsMasked(ExtractAssociatedIconA, ThisModule(), buffer.data(), &index));
    if (!icon)
        throw ESystemError(LastErrorOr(ERROR_NO_ASSOCIATION));
    return icon;
}

std::string IconToFileBytes(HICON icon)
{
    ICONINFO info;
    CheckWin32(GetIconInfo(icon, &info));
    const UniqueGdiObject<HBITMAP> colorBitmap(info.hbmColor);
    const UniqueGdiObject<HBITMAP> maskBitmap(info.hbmMask);

    // A black-and-white icon has no colour bitmap: its mask holds the image on top of the mask proper.
    DeviceIndependentBits mask = ReadBits(maskBitmap.Get());
    DeviceIndependentBits color = ReadBits(colorBitmap ? colorBitmap.Get() : maskBitmap.Get());
    if (!colorBitmap)
    {
        color.Header.biHeight /= 2;
        color.Pixels.resize(color.Pixels.size() / 2);
        mask.Pixels.erase(0, color.Pixels.size());
    }

    IconFileEntry entry{};
    entry.Width = color.Header.biWidth;
    entry.Height = color.Header.biHeight;
    entry.ColorCount = color.Header.biBitCount;
    color.Header.biHeight *= 2;
    const std::string image = Concat(BytesOf(color.Header), color.ColorTable, color.Pixels, mask.Pixels);
    entry.ImageSize = image.size();
    entry.ImageOffset = sizeof(IconFileHeader) + sizeof entry;
    return Concat(BytesOf(IconFileHeader{0, IconType, 1}), BytesOf(entry), image);
}

UniqueIcon IconFromFileBytes(std::string_view bytes)
{
    const std::vector<IconImage> images = ListImages(bytes);
    if (images.empty())
        ThrowInvalidIcon();

    const int standardWidth = GetSystemMetrics(SM_CXICON);
    const int standardHeight = GetSystemMetrics(SM_CYICON);
    const int displayDepth = GetDeviceCaps(WindowDC(GetDC(nullptr)).Get(), BITSPIXEL);
    const IconImage best = std::ranges::min(images, {}, [&](const IconImage& image) {
        // One that is too large would be cropped, so any that fits is better.
        const bool cropped = image.Width > standardWidth || image.Height > standardHeight;
        return std::tuple(cropped, std::abs(image.Width - standardWidth), image.Depth > displayDepth, -image.Depth);
    });

    std::string image(best.Bytes);
    image.append(best.MissingMaskBytes, '\0');
    constexpr DWORD formatVersion = 0x00030000;
    UniqueIcon icon(CallWithTrapsMasked(CreateIconFromResourceEx, reinterpret_cast<BYTE*>(image.data()), image.size(),
                                        true, formatVersion, best.Width, best.Height, LR_DEFAULTCOLOR));
    if (!icon)
        ThrowInvalidIcon();
    return icon;
}

} // namespace tl
