#include "platform/Files.h"

#include "platform/CodePage.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/Paths.h"

#include <algorithm>

namespace tl
{

namespace
{

// Network redirectors refuse very large transfers.
constexpr std::size_t LargestTransfer = 16 << 20;

[[noreturn]] void ThrowFileError(std::string_view pattern, std::string_view path)
{
    const std::string reason = SystemErrorText(GetLastError());
    throw std::runtime_error(Format(pattern, FullPath(path).value_or(std::string(path)), reason));
}

// The system would drop half a character at the end, and so find another file. Sets the last error.
bool IsWholeName(std::string_view path)
{
    if (!EndsInHalfCharacter(path))
        return true;
    SetLastError(ERROR_INVALID_NAME);
    return false;
}

DWORD AttributesOf(ZStringView path)
{
    return IsWholeName(path) ? GetFileAttributesA(path.c_str()) : INVALID_FILE_ATTRIBUTES;
}

UniqueHandle OpenOrCreate(ZStringView path, DWORD access, DWORD share, DWORD disposition, DWORD flags)
{
    return UniqueHandle(
        IsWholeName(path) ? CreateFileA(path.c_str(), access, share, nullptr, disposition, flags, nullptr) : nullptr);
}

} // namespace

bool FileExists(ZStringView path)
{
    const DWORD attributes = AttributesOf(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool DirectoryExists(ZStringView path)
{
    const DWORD attributes = AttributesOf(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool PathExists(ZStringView path)
{
    return AttributesOf(path) != INVALID_FILE_ATTRIBUTES;
}

UniqueHandle TryOpenFile(ZStringView path, DWORD access, DWORD share, DWORD flags)
{
    return OpenOrCreate(path, access, share, OPEN_EXISTING, flags);
}

File File::Open(ZStringView path, DWORD access, DWORD share)
{
    UniqueHandle handle = TryOpenFile(path, access, share);
    if (!handle)
        ThrowFileError("Cannot open file \"%s\". %s", path);
    return File(std::move(handle));
}

File File::Create(ZStringView path)
{
    UniqueHandle handle = OpenOrCreate(path, GENERIC_READ | GENERIC_WRITE, 0, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL);
    if (!handle)
        ThrowFileError("Cannot create file \"%s\". %s", path);
    return File(std::move(handle));
}

std::uint64_t File::Size() const
{
    LARGE_INTEGER size;
    CheckWin32(GetFileSizeEx(handle_.Get(), &size));
    return size.QuadPart;
}

std::string File::ReadAll()
{
    std::string bytes;
    const std::uint64_t size = Size();
    if (size > bytes.max_size())
        throw std::bad_alloc();
    bytes.resize(size);
    for (std::size_t done = 0; done < bytes.size();)
    {
        DWORD count = 0;
        CheckWin32(
            ReadFile(handle_.Get(), &bytes[done], std::min(bytes.size() - done, LargestTransfer), &count, nullptr));
        if (count == 0)
            throw ESystemError(ERROR_HANDLE_EOF);
        done += count;
    }
    return bytes;
}

void File::Rewind()
{
    CheckWin32(SetFilePointerEx(handle_.Get(), {}, nullptr, FILE_BEGIN));
}

void File::Write(std::string_view bytes)
{
    while (!bytes.empty())
    {
        DWORD count = 0;
        CheckWin32(WriteFile(handle_.Get(), bytes.data(), std::min(bytes.size(), LargestTransfer), &count, nullptr));
        if (count == 0)
            throw ESystemError(ERROR_WRITE_FAULT);
        bytes.remove_prefix(count);
    }
}

void File::Flush()
{
    CheckWin32(FlushFileBuffers(handle_.Get()));
}

std::string ReadWholeFile(ZStringView path)
{
    return File::Open(path, GENERIC_READ, FILE_SHARE_READ).ReadAll();
}

void WriteWholeFile(ZStringView path, std::string_view bytes)
{
    File file = File::Create(path);
    if (const auto failure = FailureOf<ESystemError>([&] { file.Write(bytes); }))
        throw std::runtime_error(*failure);
}

void ThrowStreamReadError()
{
    throw std::runtime_error("Stream read error");
}

} // namespace tl
