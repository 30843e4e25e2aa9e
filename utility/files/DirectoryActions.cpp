#include "platform/CodePage.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/Messages.h"
#include "platform/Modules.h"
#include "platform/Paths.h"
#include "utility/Actions.h"
#include "utility/Resources.h"

namespace tl
{

namespace
{

// Walks use full UTF-16 paths, each with its trailing backslash. That way they reach folders beyond MAX_PATH and
// folders whose names the code page lacks, and script that runs meanwhile may change the current folder.
using FolderPath = std::wstring;
using Entry = WIN32_FIND_DATAW;

FolderPath ToFolderPath(std::string_view folder)
{
    return CheckWin32(FullPath(AnsiToWide(WithTrailingBackslash(folder)))).value();
}

UniqueSearch FindFirst(const std::wstring& pattern, Entry& entry)
{
    // The prefix lifts the limit on the length, but also switches off the system's tidying of the pattern.
    if (pattern.size() < MAX_PATH || pattern.starts_with(LR"(\\?\)"))
        return UniqueSearch(FindFirstFileW(pattern.c_str(), &entry));
    const std::wstring prefixed =
        pattern.starts_with(LR"(\\)") ? LR"(\\?\UNC)" + pattern.substr(1) : LR"(\\?\)" + pattern;
    return UniqueSearch(prefixed.size() < UNICODE_STRING_MAX_CHARS ? FindFirstFileW(prefixed.c_str(), &entry)
                                                                   : nullptr);
}

// Keeps the host alive by running its messages after each entry. A folder that cannot be listed has no entries.
void ForEachEntry(const std::wstring& pattern, auto visit)
{
    Entry entry;
    const UniqueSearch search = FindFirst(pattern, entry);
    for (bool found = static_cast<bool>(search); found; found = FindNextFileW(search.Get(), &entry))
    {
        visit(entry);
        PumpMessages();
    }
}

// `visit` gets each folder in turn, and a function to call with each entry that is to be walked too.
void WalkFolders(std::string_view top, auto visit)
{
    for (std::vector pending{ToFolderPath(top)}; !pending.empty();)
    {
        const FolderPath folder = std::move(pending.back());
        pending.pop_back();
        visit(folder, [&](const Entry& entry) { pending.push_back(folder + entry.cFileName + L'\\'); });
    }
}

bool IsFolder(const Entry& entry)
{
    return entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY;
}

// "." and "..", but also ".git": none of them is entered or counted.
bool IsDotFolder(const Entry& entry)
{
    return IsFolder(entry) && entry.cFileName[0] == L'.';
}

std::uint64_t GetDirectorySize(std::string_view top, bool recursive)
{
    std::uint64_t size = 0;
    WalkFolders(top, [&](const FolderPath& folder, auto enter) {
        ForEachEntry(folder + L"*.*", [&](const Entry& entry) {
            size += JoinHalves(entry.nFileSizeHigh, entry.nFileSizeLow);
            if (recursive && IsFolder(entry) && !IsDotFolder(entry))
                enter(entry);
        });
    });
    return size;
}

std::uint64_t GetDirFilesCount(std::string_view top, std::string_view mask, bool recursive)
{
    const std::wstring wideMask = AnsiToWide(mask);
    std::uint64_t count = 0;
    WalkFolders(top, [&](const FolderPath& folder, auto enter) {
        ForEachEntry(folder + wideMask, [&](const Entry& entry) { count += !IsDotFolder(entry); });
        if (!recursive)
            return;
        ForEachEntry(folder + L'*', [&](const Entry& entry) {
            const bool hidden = entry.dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
            if (IsFolder(entry) && !IsDotFolder(entry) && !hidden)
                enter(entry);
        });
    });
    return count;
}

bool IsDirectoryEmpty(ZStringView folder)
{
    if (!DirectoryExists(folder))
        return false;

    Entry entry;
    const UniqueSearch search = FindFirst(ToFolderPath(folder) + L'*', entry);
    if (!search)
        return GetLastError() == ERROR_FILE_NOT_FOUND; // a drive's root has no "." and ".."
    do
    {
        if (const std::wstring_view name = entry.cFileName; name != L"." && name != L"..")
            return false;
    } while (FindNextFileW(search.Get(), &entry));
    return true;
}

} // namespace

bool DirSizeActionExec(const Action& action, Text folder, Text recursive, Variable result)
{
    if (!DirectoryExists(folder))
        return action.FailWithInvalidArguments(result);
    result.SetNumber(GetDirectorySize(folder, TextToBoolean(recursive)));
    return true;
}

bool ParentDirActionExec(const Action&, Text path, Variable result)
{
    const auto parent = FullPath(Concat(path, "\\.."));
    if (!parent)
        RequireWithinMaxPath(path); // the root would be a wrong answer for a path that is merely too long
    result.Set(WithTrailingBackslash(parent.value_or("")));
    return true;
}

bool DirIsEmptyActionExec(const Action&, Text folder, Variable result)
{
    result.SetBoolean(IsDirectoryEmpty(folder));
    return true;
}

bool DirFilesCountActionExec(const Action&, Text folder, Text mask, Text recursive, Variable result)
{
    if (!DirectoryExists(folder))
        return Fail(Format(LoadText(SDirectoryNotExists), folder), result);
    result.SetNumber(GetDirFilesCount(folder, mask, TextToBoolean(recursive)));
    return true;
}

} // namespace tl
