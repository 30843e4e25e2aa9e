#include "tests/support/BitmapFile.h"
#include "tests/support/PluginTest.h"

#include <shellapi.h>

#include <random>

namespace tl
{

namespace
{

// A square image of 24 bits per pixel whose top row is transparent.
std::string IconImage(int side, COLORREF color)
{
    std::string image(BytesOf(BITMAPINFOHEADER{40, side, 2 * side, 1, 24}));
    for (int pixel = 0; pixel < side * side; ++pixel)
        image += BytesOf(pixel < side * (side - 1) ? RGBTRIPLE{GetBValue(color), GetGValue(color), GetRValue(color)}
                                                   : RGBTRIPLE{});
    const int maskRow = (side + 31) / 32 * 4;
    return image.append(maskRow * (side - 1), '\0').append(maskRow, '\xFF');
}

std::string IconFile(const std::vector<std::string>& images, WORD type = 1)
{
    std::string directory(BytesOf(std::array<WORD, 3>{0, type, WORD(images.size())}));
    std::string data;
    for (const std::string& image : images)
    {
        directory += BytesOf(std::array<DWORD, 4>{0, 0, image.size(), 6 + 16 * images.size() + data.size()});
        data += image;
    }
    return directory + data;
}

std::string Patched(std::string bytes, std::size_t offset, DWORD value)
{
    return bytes.replace(offset, sizeof value, BytesOf(value));
}

} // namespace

TEST_CASE_FIXTURE(PluginTest, "an icon becomes a bitmap of the standard size, on white")
{
    EmbeddedFiles[R"(embedded:\\\small)"] = IconFile({IconImage(16, Red)});
    CHECK(Run("tlIcoFileToBmp", {R"(embedded:\\\small)", "small.bmp"}) == "R=True");
    const BitmapFile picture("small.bmp");
    CHECK((picture.Width() == 32 && picture.Height() == 32));
    CHECK(picture.Pixel(15, 15) == Red);
    CHECK(picture.Pixel(5, 0) == White);
    CHECK(picture.Pixel(16, 15) == White);

    MakeFile("many.ico", IconFile({IconImage(16, Red), IconImage(32, Blue), IconImage(48, Green)}));
    CHECK(Run("tlIcoFileToBmp", {"many.ico", "many.bmp"}) == "R=True");
    CHECK(BitmapFile("many.bmp").Pixel(31, 31) == Blue);
}

TEST_CASE_FIXTURE(PluginTest, "an icon with an alpha channel needs no mask")
{
    std::string image(BytesOf(BITMAPINFOHEADER{40, 16, 32, 1, 32}));
    for (int pixel = 0; pixel < 16 * 16; ++pixel)
        image += BytesOf(RGBQUAD{0, 0, 255, BYTE(pixel < 16 * 15 ? 255 : 0)});
    CHECK(Run("tlIcoFileToBmp", {MakeFile("alpha.ico", IconFile({image})), "alpha.bmp"}) == "R=True");
    CHECK(BitmapFile("alpha.bmp").Pixel(15, 15) == Red);
    CHECK(BitmapFile("alpha.bmp").Pixel(5, 0) == White);

    image.pop_back();
    CHECK(Run("tlIcoFileToBmp", {MakeFile("short.ico", IconFile({image})), "short.bmp"}) ==
          Raised("Icon image is not valid"));
}

TEST_CASE_FIXTURE(PluginTest, "a damaged icon is an error and spares the output file")
{
    const std::string good = IconFile({IconImage(16, Red)});
    MakeFile("out.bmp", "earlier");
    for (const std::string& damaged : {
             IconFile({IconImage(16, Red)}, 2), // a cursor
             IconFile({}), IconFile({"\x89PNG"}), IconFile({IconImage(16, Red).substr(0, 800)}), good.substr(0, 12),
             good.substr(0, good.size() - 1), Patched(good, 18, 0xFFFFFFF0), // the image's offset
             Patched(good, 22, 0x7FFFFFFF),                                  // its header's size
             Patched(good, 26, 0x40000000),                                  // its width
             Patched(good, 30, -32),                                         // its height
         })
        CHECK(Run("tlIcoFileToBmp", {MakeFile("bad.ico", damaged), "out.bmp"}) == Raised("Icon image is not valid"));

    CHECK(Run("tlIcoFileToBmp", {R"(embedded:\\\none)", "out.bmp"}) == Raised("Stream read error"));
    CHECK(Run("tlIcoFileToBmp", {"none.ico", "out.bmp"}) == InvalidArguments("tlIcoFileToBmp"));
    CHECK(ReadWholeFile("out.bmp") == "earlier");
}

TEST_CASE_FIXTURE(PluginTest, "a file's icon is saved as an icon file that shows the same picture")
{
    const auto draw = [](HICON icon) {
        std::vector<COLORREF> pixels;
        const HDC dc = CreateCompatibleDC(nullptr);
        SelectObject(dc, CreateBitmap(32, 32, 1, 32, nullptr));
        PatBlt(dc, 0, 0, 32, 32, WHITENESS);
        REQUIRE(DrawIconEx(dc, 0, 0, icon, 32, 32, 0, nullptr, DI_NORMAL));
        for (int pixel = 0; pixel < 32 * 32; ++pixel)
            pixels.push_back(GetPixel(dc, pixel % 32, pixel / 32));
        return pixels;
    };
    const auto checkSaved = [&](HICON original) {
        CHECK(Run("tlGetFileIcon", {"C:\\windows\\notepad.exe", "out.ico"}) == "R=True");
        CHECK((draw(static_cast<HICON>(LoadImageA(nullptr, "out.ico", IMAGE_ICON, 0, 0, LR_LOADFROMFILE))) ==
               draw(original)));
    };
    checkSaved(ExtractIconA(nullptr, "C:\\windows\\notepad.exe", 0));
    CHECK(ReadWholeFile("out.ico").starts_with(std::string("\0\0\1\0\1\0\x20\x20\x20\0\0\0\0\0", 14)));

    CHECK(Run("tlGetFileIcon", {Folder, "out.ico"}) == InvalidArguments("tlGetFileIcon"));
    CHECK(Run("tlGetFileIcon", {"out.ico", "no\\out.ico"}).starts_with("LastError=Cannot create file"));

    {
        FAKE(ExtractAssociatedIconA, [](auto...) { return nullptr; });
        CHECK(Run("tlGetFileIcon", {"out.ico", "other.ico"}) == SystemFailure(ERROR_NO_ASSOCIATION));
    }
    {
        FAKE(WriteFile, Failing(ERROR_DISK_FULL));
        CHECK(Run("tlGetFileIcon", {"C:\\windows\\notepad.exe", "other.ico"}) ==
              Raised(SystemErrorText(ERROR_DISK_FULL)));
    }

    std::array<BYTE, 128> mask{}, image{};
    std::fill_n(mask.begin(), 20, 0xFF);
    std::fill_n(image.begin() + 64, 30, 0xF0);
    const HICON blackAndWhite = CreateCursor(nullptr, 0, 0, 32, 32, mask.data(), image.data());
    FAKE(ExtractAssociatedIconA, [&](auto...) { return CopyIcon(blackAndWhite); });
    checkSaved(blackAndWhite);
}

TEST_CASE_FIXTURE(PluginTest, "an icon that would fault the shell is a failure, and its file stays free")
{
    std::minstd_rand random;
    for (int turn = 0; turn < 20; ++turn)
    {
        std::string damaged("\0\0\1\0", 4);
        std::generate_n(std::back_inserter(damaged), 80, std::ref(random));
        CHECK(Run("tlGetFileIcon", {MakeFile("file.ico", damaged), "out.ico"}) == Reported("Icon image is not valid"));
        CHECK(Run("tlGetFileIcon", {MakeFile("file.ico", IconFile({IconImage(32, Red)})), "out.ico"}) == "R=True");
    }

    FAKE(ExtractAssociatedIconA, [](auto...) { return *static_cast<volatile HICON*>(nullptr); });
    CHECK(IsReported(Run("tlGetFileIcon", {"file.ico", "out.ico"})));
}

} // namespace tl
