#pragma once

#include "watcher/HarkleModule.h"

#include <map>

namespace tl
{

// The watchers, by number. Numbers count from 1 and are never used twice while the library is loaded.
class THarkleModules
{
public:
    int Add();

    // Shared, since a shell call made for a watcher may let a subroutine run that removes it.
    [[nodiscard]] std::shared_ptr<THarkleModule> Find(int id) const;

    bool Remove(int id);
    void Clear();

private:
    std::map<int, std::shared_ptr<THarkleModule>> items_;
    int lastID_ = 0;
};

extern THarkleModules HarkleModules;

} // namespace tl
