#include "watcher/HarkleModules.h"

namespace tl
{

THarkleModules HarkleModules;

int THarkleModules::Add()
{
    const int id = ++lastID_;
    items_.emplace(id, std::make_shared<THarkleModule>(id));
    return id;
}

std::shared_ptr<THarkleModule> THarkleModules::Find(int id) const
{
    const auto item = items_.find(id);
    return item == items_.end() ? nullptr : item->second;
}

bool THarkleModules::Remove(int id)
{
    // The list is whole again before the watcher is freed, which calls into the shell.
    return !items_.extract(id).empty();
}

void THarkleModules::Clear()
{
    while (!items_.empty())
        Remove(items_.rbegin()->first);
}

} // namespace tl
