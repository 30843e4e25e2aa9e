#include "bridge/EmbeddedFiles.h"
#include "platform/Buffers.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/Locale.h"
#include "utility/Actions.h"
#include "utility/common/Random.h"
#include "utility/common/UniqueNames.h"

namespace tl
{

namespace
{

constexpr std::size_t WipeBlockSize = 1025;
constexpr std::size_t WipeBlocksPerWrite = 256;

std::string FillRandomBlock()
{
    std::string block(WipeBlockSize, '\0');
    for (char& byte : block)
        byte = static_cast<char>(RandomBelow(256));
    return block;
}

// Covers the file with one random block, over and over.
void OverwriteOnce(File& file)
{
    const std::string block = FillRandomBlock();
    std::uint64_t remaining = file.Size();
    std::string blocks;
    while (blocks.size() < std::min<std::uint64_t>(remaining, WipeBlockSize * WipeBlocksPerWrite))
        blocks += block;

    file.Rewind();
    while (remaining > 0)
    {
        const std::size_t length = std::min<std::uint64_t>(remaining, blocks.size());
        file.Write({blocks.data(), length});
        remaining -= length;
    }
    file.Flush();
}

void WipeFile(ZStringView path, std::uint8_t count)
{
    RandomizeFromClock();
    {
        File file = File::Open(path, GENERIC_READ | GENERIC_WRITE, 0);
        for (int pass = 0; pass < 3 * (count + 1); ++pass)
            OverwriteOnce(file);
    }
    CheckWin32(DeleteFileA(path.c_str()));
}

// A unit is used only above its size: 1024 is still "1024 bytes".
std::string FormatBytesSize(std::int64_t count)
{
    for (const auto& [shift, unit] : {std::pair{30, "GB"}, {20, "MB"}, {10, "KB"}})
    {
        const std::int64_t divisor = 1 << shift;
        if (count <= divisor)
            continue;
        const std::int64_t hundredths = count / divisor * 100 + (count % divisor * 100 + divisor / 2) / divisor;
        std::string number = ToDecimal(hundredths / 100);
        if (hundredths % 100 != 0)
        {
            number += LocaleCharacter(LOCALE_SYSTEM_DEFAULT, LOCALE_SDECIMAL, '.');
            number += hundredths % 10 == 0 ? ToDecimal(hundredths % 100 / 10) : ToDecimal(hundredths % 100, 2);
        }
        return Concat(number, ' ', unit);
    }
    return ToDecimal(count) + " bytes";
}

bool ConvertPath(Text path, Variable result, decltype(&GetLongPathNameW) convert)
{
    if (!FileExists(path))
        return FailWithMissingFile(path, result);
    const std::wstring wide = AnsiToWide(path);
    const auto converted =
        ReadGrowing<wchar_t>([&](wchar_t* buffer, DWORD size) { return convert(wide.c_str(), buffer, size); });
    if (!converted)
        return FailWithLastError(result);
    result.Set(WideToAnsi(*converted));
    return true;
}

} // namespace

bool WipeFileActionExec(const Action&, Text file, Number count, Variable result)
{
    if (!FileExists(file))
        return FailWithMissingFile(file, result);
    return ConcludeAttempt<ESystemError>(result, [&] { WipeFile(file, ParseWholeNumber(count).value_or(1)); });
}

bool FileSizeActionExec(const Action&, Text file, Variable result)
{
    if (IsEmbeddedFileName(file))
    {
        const auto content = LoadEmbeddedFile(file);
        if (!content)
            return FailWithMissingFile(file, result);
        result.SetNumber(content->size());
        return true;
    }

    if (!FileExists(file))
        return FailWithMissingFile(file, result);
    WIN32_FIND_DATAA found;
    if (!UniqueSearch(FindFirstFileA(file.c_str(), &found)))
        return FailWithLastError(result);
    result.SetNumber(JoinHalves(found.nFileSizeHigh, found.nFileSizeLow));
    return true;
}

bool TempFilePathActionExec(const Action&, Text extension, Variable result)
{
    std::string bare(extension);
    std::erase(bare, '.');
    result.Set(UniqueTempFilePath(bare));
    return true;
}

bool FileLongPathActionExec(const Action&, Text path, Variable result)
{
    return ConvertPath(path, result, GetLongPathNameW);
}

bool FileShortPathActionExec(const Action&, Text path, Variable result)
{
    return ConvertPath(path, result, GetShortPathNameW);
}

bool FormatBytesSizeActionExec(const Action& action, Number countText, Variable result)
{
    const auto count = ParseWholeNumber64(countText);
    if (!count)
        return action.FailWithInvalidArguments(result);
    result.Set(FormatBytesSize(*count));
    return true;
}

} // namespace tl
