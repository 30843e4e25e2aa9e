#pragma once

#include <windows.h>

#include <shlobj.h>

#include <array>
#include <bitset>
#include <string_view>

namespace tl
{

enum TNotifyEvents
{
    neAssociationChange,
    neAttributesChange,
    neFileChange,
    neFileCreate,
    neFileDelete,
    neFileRename,
    neDriveAdd,
    neDriveRemove,
    neShellDriveAdd,
    neDriveSpaceChange,
    neMediaInsert,
    neMediaRemove,
    neFolderCreate,
    neFolderDelete,
    neFolderRename,
    neFolderUpdate,
    neNetShare,
    neNetUnShare,
    neServerDisconnect,
    neImageListChange,
    NotifyEventCount
};

using TNotifyEventsSet = std::bitset<NotifyEventCount>;

// What a notification tells besides its kind.
enum class Payload
{
    Nothing,
    OnePath,
    TwoPaths,
    Drives,
};

struct NotifyEventInfo
{
    TNotifyEvents Kind;
    std::string_view Key; // in tlHarkleEvents
    LONG Mask;
    Payload Carries;
};

// A notification with several bits fires its events in the order of these rows.
inline constexpr std::array<NotifyEventInfo, NotifyEventCount> NotifyEventTable{{
    {neAssociationChange, "AssociationChange", SHCNE_ASSOCCHANGED, Payload::Nothing},
    {neAttributesChange, "AttributesChange", SHCNE_ATTRIBUTES, Payload::TwoPaths},
    {neFileChange, "FileChange", SHCNE_UPDATEITEM, Payload::OnePath},
    {neFileCreate, "FileCreate", SHCNE_CREATE, Payload::OnePath},
    {neFileDelete, "FileDelete", SHCNE_DELETE, Payload::TwoPaths},
    {neFileRename, "FileRename", SHCNE_RENAMEITEM, Payload::TwoPaths},
    {neDriveAdd, "DriveAdd", SHCNE_DRIVEADD, Payload::OnePath},
    {neDriveRemove, "DriveRemove", SHCNE_DRIVEREMOVED, Payload::OnePath},
    {neShellDriveAdd, "ShellDriveAdd", SHCNE_DRIVEADDGUI, Payload::OnePath},
    {neMediaInsert, "MediaInsert", SHCNE_MEDIAINSERTED, Payload::OnePath},
    {neMediaRemove, "MediaRemove", SHCNE_MEDIAREMOVED, Payload::OnePath},
    {neFolderCreate, "FolderCreate", SHCNE_MKDIR, Payload::OnePath},
    {neFolderDelete, "FolderDelete", SHCNE_RMDIR, Payload::OnePath},
    {neFolderRename, "FolderRename", SHCNE_RENAMEFOLDER, Payload::TwoPaths},
    {neFolderUpdate, "FolderChange", SHCNE_UPDATEDIR, Payload::OnePath},
    {neNetShare, "NetShare", SHCNE_NETSHARE, Payload::OnePath},
    {neNetUnShare, "NetUnShare", SHCNE_NETUNSHARE, Payload::OnePath},
    {neServerDisconnect, "ServerDisconnect", SHCNE_SERVERDISCONNECT, Payload::OnePath},
    {neImageListChange, "ImageListChange", SHCNE_UPDATEIMAGE, Payload::Nothing},
    {neDriveSpaceChange, "DriveSpaceChange", SHCNE_FREESPACE, Payload::Drives},
}};

} // namespace tl
