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

// The prefix lifts the limit on the length, but also switches off the system's tidying of the path. Empty for a path
// that is too long even so.
std::wstring PrefixedWhenLong(const std::wstring& path)
{
    if (path.size() < MAX_PATH || path.starts_with(LR"(\\?\)"))
        return path;
    const std::wstring prefixed = path.starts_with(LR"(\\)") ? LR"(\\?\UNC)" + path.substr(1) : LR"(\\?\)" + path;
    return prefixed.size() < UNICODE_STRING_MAX_CHARS ? prefixed : L"";
}

UniqueSearch FindFirst(const std::wstring& pattern, Entry& entry)
{
    return UniqueSearch(FindFirstFileW(PrefixedWhenLong(pattern).c_str(), &entry));
}

// The volume and the number on it, which are the same by whichever path a folder is reached.
using FolderId = std::pair<DWORD, std::uint64_t>;

std::optional<FolderId> IdOf(const FolderPath& folder)
{
    const UniqueHandle handle(CreateFileW(PrefixedWhenLong(folder).c_str(), 0,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                          OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION information;
    if (!handle || !GetFileInformationByHandle(handle.Get(), &information))
        return std::nullopt;
    const std::uint64_t number = JoinHalves(information.nFileIndexHigh, information.nFileIndexLow);
    return number != 0 ? std::optional(FolderId(information.dwVolumeSerialNumber, number)) : std::nullopt;
}

struct Folder
{
    FolderPath Path;
    std::size_t Depth = 0;
    bool BehindLink = false;
    std::optional<FolderId> Id{}; // asked for only when a link makes it matter
};

// True when the last folder of the trail is one of those that led to it.
bool LeadsBack(std::vector<Folder>& trail)
{
    if (!trail.back().BehindLink)
        return false;
    for (Folder& folder : trail)
        folder.Id = folder.Id ? folder.Id : IdOf(folder.Path);
    return trail.back().Id && std::ranges::count(trail, trail.back().Id, &Folder::Id) > 1;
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
    std::vector<Folder> trail; // from the top down to the folder in hand
    for (std::vector<Folder> pending{{ToFolderPath(top)}}; !pending.empty();)
    {
        trail.resize(pending.back().Depth);
        const Folder& folder = trail.emplace_back(std::move(pending.back()));
        pending.pop_back();
        if (LeadsBack(trail))
            continue;
        visit(folder.Path, [&](const Entry& entry) {
            const bool isLink = entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT;
            pending.push_back({folder.Path + entry.cFileName + L'\\', folder.Depth + 1, folder.BehindLink || isLink});
        });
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
