#include "platform/Automation.h"
#include "platform/Buffers.h"
#include "platform/Files.h"
#include "platform/FloatingPoint.h"
#include "platform/Format.h"
#include "utility/Actions.h"
#include "utility/dates/DateTimeText.h"

#include <shellapi.h>

namespace tl
{

namespace
{

std::string GetFileTypeName(ZStringView path)
{
    const MaskFloatingPointTraps masked;
    SHFILEINFOW information{};
    if (path.size() >= MAX_PATH ||
        !SHGetFileInfoW(AnsiToWide(path).c_str(), 0, &information, sizeof information, SHGFI_TYPENAME))
        return "";
    return FieldText(information.szTypeName);
}

// Both conversions use the time zone's present offset, whatever the date.

DateTime UtcFileTimeToDateTime(const FILETIME& utc)
{
    FILETIME local;
    SYSTEMTIME time;
    if (!FileTimeToLocalFileTime(&utc, &local) || !FileTimeToSystemTime(&local, &time))
        return ZeroDateTime;
    return EncodeDateTime(
               {time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond, time.wMilliseconds})
        .value_or(ZeroDateTime);
}

// With the range and the two-second steps of a DOS time stamp.
std::optional<FILETIME> DateTimeToUtcFileTime(DateTime value)
{
    const DateTimeFields fields = DecodeDateTime(value);
    if (fields.Year < 1980 || fields.Year > 2107)
        return std::nullopt;
    const WORD date = (fields.Year - 1980) << 9 | fields.Month << 5 | fields.Day;
    const WORD time = fields.Hour << 11 | fields.Minute << 5 | fields.Second / 2;
    FILETIME local, utc;
    if (!DosDateTimeToFileTime(date, time, &local) || !LocalFileTimeToFileTime(&local, &utc))
        return std::nullopt;
    return utc;
}

// Created, modified, accessed.
std::optional<std::array<DateTime, 3>> GetFileDates(ZStringView path)
{
    const UniqueHandle file = TryOpenFile(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE);
    FILETIME created, accessed, modified;
    if (!file || !GetFileTime(file.Get(), &created, &accessed, &modified))
        return std::nullopt;
    return std::array{UtcFileTimeToDateTime(created), UtcFileTimeToDateTime(modified), UtcFileTimeToDateTime(accessed)};
}

// SetFileTime leaves a time of 0 as it is.
constexpr FILETIME Unchanged{};

std::optional<FILETIME> TextToFileTime(std::string_view text)
{
    const auto value = IsBlank(text) ? ZeroDateTime : TextToDateTime(text);
    if (!value)
        return std::nullopt;
    return *value == ZeroDateTime ? Unchanged : DateTimeToUtcFileTime(*value);
}

bool SetFileDates(ZStringView path, const FILETIME& created, const FILETIME& accessed, const FILETIME& modified)
{
    const UniqueHandle file = TryOpenFile(path, GENERIC_WRITE, 0);
    return file && SetFileTime(file.Get(), &created, &accessed, &modified);
}

// The three numbers are signed, and publications may have stored them so.
std::string GetFileUniqueId(ZStringView path, std::string_view separator)
{
    const UniqueHandle file = CheckWin32(TryOpenFile(path, 0, FILE_SHARE_READ, FILE_FLAG_BACKUP_SEMANTICS));
    BY_HANDLE_FILE_INFORMATION information;
    CheckWin32(GetFileInformationByHandle(file.Get(), &information));
    return Format("%d%s%d%s%d", static_cast<LONG>(information.dwVolumeSerialNumber), separator,
                  static_cast<LONG>(information.nFileIndexLow), separator,
                  static_cast<LONG>(information.nFileIndexHigh));
}

} // namespace

bool FileTypeNameActionExec(const Action&, Text path, Variable result)
{
    result.Set(GetFileTypeName(path));
    return true;
}

bool FileSystemActionExec(const Action&, Text path, Variable result)
{
    const Variant fileSystem = Variant::CreateObject("Scripting.FileSystemObject");
    const Variant drive = fileSystem.Call(L"GetDrive", {fileSystem.Call(L"GetDriveName", {path.c_str()})});
    result.Set(drive.Call(L"FileSystem").ToText());
    return true;
}

bool GetFileDateActionExec(const Action& action, Text file, Text pattern, Variable result)
{
    if (!FileExists(file))
        return action.FailWithInvalidArguments(result);
    const auto dates = GetFileDates(file);
    if (!dates)
        return Conclude(false, result);

    TArrayStrings texts;
    for (const DateTime date : *dates)
        texts.push_back(DateTimeToText(date, pattern));
    result.SetList(texts);
    return true;
}

bool SetFileDateActionExec(const Action& action, Text file, Text createdText, Text accessedText, Text modifiedText,
                           Variable result)
{
    const auto created = TextToFileTime(createdText);
    const auto accessed = TextToFileTime(accessedText);
    const auto modified = TextToFileTime(modifiedText);
    if (!FileExists(file) || !created || !accessed || !modified)
        return action.FailWithInvalidArguments(result);
    return ConcludeSystemCall(SetFileDates(file, *created, *accessed, *modified), result);
}

bool GetFileUniqueIdActionExec(const Action& action, Text path, Text separator, Variable result)
{
    if (!PathExists(path))
        return action.FailWithInvalidArguments(result);
    return Attempt<ESystemError>(result, [&] { result.Set(GetFileUniqueId(path, separator)); });
}

} // namespace tl
