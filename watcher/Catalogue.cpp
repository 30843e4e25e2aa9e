#include "watcher/Actions.h"

namespace tl
{

#define CATEGORY CATEGORY_ENTRY
#define ACTION ACTION_ENTRY

constexpr TActionEntry Entries[] = {
#include "watcher/Catalogue.inc"
};

constinit const Catalogue PluginCatalogue{Entries, Runners<Entries>};

} // namespace tl
