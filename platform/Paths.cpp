#include "platform/Paths.h"

#include "platform/Buffers.h"
#include "platform/CodePage.h"
#include "platform/Errors.h"
#include "platform/Format.h"

namespace tl
{

bool EndsWithBackslash(std::string_view path)
{
    return path.ends_with('\\') && FindLastCharacter(path, "\\") == path.size() - 1;
}

std::string WithTrailingBackslash(std::string_view path)
{
    return Concat(path, EndsWithBackslash(path) ? "" : "\\");
}

std::string_view WithoutTrailingBackslash(std::string_view path)
{
    if (path.size() > 1 && EndsWithBackslash(path) && !path.ends_with(":\\"))
        path.remove_suffix(1);
    return path;
}

std::string_view FolderPart(std::string_view path)
{
    return path.substr(0, FindLastCharacter(path, "\\:") + 1); // npos + 1 is 0
}

std::string_view FileNamePart(std::string_view path)
{
    return path.substr(FolderPart(path).size());
}

std::optional<std::string> FullPath(std::string_view path)
{
    // The ANSI call stops at MAX_PATH.
    const auto full = FullPath(AnsiToWide(path));
    return full ? std::optional(WideToAnsi(*full)) : std::nullopt;
}

std::optional<std::wstring> FullPath(const std::wstring& path)
{
    // The system counts a path's bytes in 16 bits.
    if (path.size() > UNICODE_STRING_MAX_CHARS - MAX_PATH)
        return std::nullopt;
    return ReadGrowing<wchar_t>(
        [&](wchar_t* buffer, DWORD size) { return GetFullPathNameW(path.c_str(), size, buffer, nullptr); });
}

void RequireWithinMaxPath(std::string_view path)
{
    if (path.size() >= MAX_PATH)
        throw ESystemError(ERROR_FILENAME_EXCED_RANGE);
}

} // namespace tl
