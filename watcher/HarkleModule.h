#pragma once

#include "watcher/ShellNotification.h"

namespace tl
{

// What a publication has bound to one kind of event. Nothing in it is checked.
struct Hook
{
    std::string Subroutine;
    std::string IDVariable;
    std::string FirstVariable{};  // the path, or the list of drives
    std::string SecondVariable{}; // the second path, or the count of drives
};

// A watcher: turns the events of its component into variables and subroutine calls.
class THarkleModule
{
public:
    explicit THarkleModule(int id);
    THarkleModule(const THarkleModule&) = delete;
    ~THarkleModule();

    const int ID;
    const std::shared_ptr<TShellNotification> Notification;
    std::array<Hook, NotifyEventCount> Hooks{};
};

} // namespace tl
