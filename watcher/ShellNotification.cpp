#include "watcher/ShellNotification.h"

#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/ForeignCall.h"
#include "platform/Modules.h"
#include "watcher/Resources.h"
#include "watcher/ShellItem.h"

namespace tl
{

namespace
{

constexpr UINT ShellMessage = WM_USER + 1;
constexpr UINT DrainMessage = WM_USER + 2;

// For free space the shell sends no item, but a list whose one entry is the mask of drives.
DWORD DriveMaskOf(LPCITEMIDLIST list)
{
    if (!list)
        return 0;
    const std::string_view entry(reinterpret_cast<const char*>(list), list->mkid.cb);
    return RecordAt<DWORD>(entry, sizeof list->mkid.cb).value_or(0);
}

ShellEvent Decode(const NotifyEventInfo& info, LPCITEMIDLIST first, LPCITEMIDLIST second)
{
    ShellEvent event{info.Kind, info.Carries};
    if (info.Carries == Payload::Drives)
        event.Drives = DriveMaskOf(first);
    if (info.Carries != Payload::OnePath && info.Carries != Payload::TwoPaths)
        return event;

    const TShellItem item(first);
    event.Path = item.Path();
    if (info.Kind == neMediaInsert || info.Kind == neMediaRemove)
        item.Refresh();
    if (info.Carries == Payload::TwoPaths && (second || info.Kind == neAttributesChange))
        event.SecondPath = TShellItem(second).Path();
    return event;
}

} // namespace

TShellNotification::TShellNotification(std::function<void(const ShellEvent&)> onEvent) : onEvent_(std::move(onEvent))
{
    // A message-only window is out of the reach of broadcasts, whose parameters could be anything.
    Create({.ClassName = "TShellNotification", .Parent = HWND_MESSAGE});
}

void TShellNotification::SetActive(bool active)
{
    active_ = active;
    if (!active)
        DeregisterNotification();
    else if (!registration_)
        RegisterNotification();
}

void TShellNotification::SetWatchFolder(std::string folder)
{
    if (folder.size() == 2 && folder.find(':') != folder.npos)
        folder += '\\';
    UniqueIDList list = PathToPidl(folder);
    if (!list)
        throw std::runtime_error(LoadText(SInvalidFolder));
    watchItemIDList_ = std::move(list);
    RegisterNotification();
}

void TShellNotification::SetWatchSubFolders(bool watchSubFolders)
{
    watchSubFolders_ = watchSubFolders;
    RegisterNotification();
}

void TShellNotification::SetNotifyEvents(TNotifyEventsSet events)
{
    notifyEvents_ = events;
    RegisterNotification();
}

void TShellNotification::Close()
{
    closed_ = true;
    SetActive(false);
}

void TShellNotification::RegisterNotification()
{
    // Without a folder the shell would watch the whole desktop.
    if (!active_ || !watchItemIDList_)
        return;
    DeregisterNotification();

    LONG mask = 0;
    for (const NotifyEventInfo& info : NotifyEventTable)
        mask |= notifyEvents_[info.Kind] ? info.Mask : 0;
    const SHChangeNotifyEntry entry{watchItemIDList_.Get(), watchSubFolders_ ? -1 : 0};
    registration_ = decltype(registration_)(
        SHChangeNotifyRegister(Handle(), SHCNRF_InterruptLevel | SHCNRF_ShellLevel, mask, ShellMessage, 1, &entry));
}

void TShellNotification::DeregisterNotification()
{
    registration_.Reset();
}

LRESULT TShellNotification::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != ShellMessage && message != DrainMessage)
        return Window::HandleMessage(message, wParam, lParam);

    const auto keepAlive = weak_from_this().lock();
    if (!keepAlive || closed_)
        return 0;
    if (message == DrainMessage)
        DrainQueue();
    else if (const auto* const lists = reinterpret_cast<const LPCITEMIDLIST*>(wParam))
        Receive(lists[0], lists[1], lParam);
    else
        Receive(nullptr, nullptr, lParam);
    return 0;
}

void TShellNotification::Receive(LPCITEMIDLIST first, LPCITEMIDLIST second, LONG mask)
{
    if (MaxNotifications != 0 && MaxNotifications < std::ssize(queue_))
        return;

    TNotificationItem item{CloneIDList(first), CloneIDList(second), mask};
    if (mask & SHCNE_ATTRIBUTES)
    {
        // Fires at once, and as nothing else.
        item.EventMask = SHCNE_ATTRIBUTES;
        Deliver(item);
        return;
    }

    queue_.push_back(std::move(item));
    if (drain_ == Drain::Idle && PostMessageA(Handle(), DrainMessage, 0, 0))
        drain_ = Drain::Posted;
}

// A subroutine that lets messages run may add to the queue meanwhile; this same loop delivers those too.
void TShellNotification::DrainQueue()
{
    if (drain_ == Drain::Running)
        return;
    drain_ = Drain::Running;
    for (; !queue_.empty() && !closed_; queue_.pop_front())
        IgnoreFailure([&] { Deliver(queue_.front()); });
    drain_ = Drain::Idle;
}

void TShellNotification::Deliver(const TNotificationItem& item)
{
    for (const NotifyEventInfo& info : NotifyEventTable)
    {
        if (!(item.EventMask & info.Mask))
            continue;

        // Naming an item may load a shell extension, and refreshing a drive reads the icon on its medium.
        const ShellEvent event = CallWithTrapsMasked(Decode, info, item.IDList1.Get(), item.IDList2.Get());
        if (closed_)
            return;
        onEvent_(event);
    }
}

} // namespace tl
