#include "utility/Actions.h"

namespace tl
{

#define CATEGORY CATEGORY_ENTRY
#define ACTION ACTION_ENTRY

constexpr TActionEntry Entries[] = {
#include "utility/Catalogue.inc"
};

constinit const Catalogue PluginCatalogue{Entries, Runners<Entries>};

} // namespace tl
