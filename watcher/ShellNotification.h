#pragma once

#include "platform/ShellNamespace.h"
#include "platform/Window.h"
#include "watcher/NotifyEvents.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tl
{

// One event, decoded. Only what its kind carries is filled.
struct ShellEvent
{
    TNotifyEvents Kind;
    Payload Carries;
    std::string Path{};
    std::optional<std::string> SecondPath{};
    DWORD Drives = 0; // bit 0 is drive A
};

// Watches one folder. The shell's notifications reach a hidden window, wait in a queue, and are fired one by one
// while the thread dispatches messages.
//
// It must be owned through a shared_ptr: a running delivery holds a reference, so that the owner may close and drop
// it from inside its own event.
class TShellNotification final : public std::enable_shared_from_this<TShellNotification>, Window
{
public:
    explicit TShellNotification(std::function<void(const ShellEvent&)> onEvent);

    // While active, each of these renews the registration. The shell refusing it is not reported.
    void SetActive(bool active);
    void SetWatchFolder(std::string folder); // raises, and changes nothing, when the shell cannot parse it
    void SetWatchSubFolders(bool watchSubFolders);
    void SetNotifyEvents(TNotifyEventsSet events);

    // Ends the watch for good: no event fires after this, queued or not.
    void Close();

    // With a limit of n, n + 1 notifications may wait. 0 is no limit; below 0, all are dropped.
    int MaxNotifications = 0;

private:
    struct TNotificationItem
    {
        UniqueIDList IDList1;
        UniqueIDList IDList2;
        LONG EventMask;
    };

    enum class Drain
    {
        Idle,
        Posted,
        Running,
    };

    void RegisterNotification();
    void DeregisterNotification();
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Receive(LPCITEMIDLIST first, LPCITEMIDLIST second, LONG mask);
    void DrainQueue();
    void Deliver(const TNotificationItem& item);

    std::function<void(const ShellEvent&)> onEvent_;
    bool active_ = false;
    bool closed_ = false;
    bool watchSubFolders_ = false;
    TNotifyEventsSet notifyEvents_;
    UniqueIDList watchItemIDList_;
    Unique<ULONG, SHChangeNotifyDeregister> registration_;
    std::deque<TNotificationItem> queue_;
    Drain drain_ = Drain::Idle;
};

} // namespace tl
