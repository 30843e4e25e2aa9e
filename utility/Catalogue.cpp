#include "utility/Actions.h"

namespace tl
{

#define CATEGORY CATEGORY_ENTRY
#define ACTION ACTION_ENTRY

constexpr TActionEntry Entries[] = {
#include "utility/Catalogue.inc"
};

void RegisterActions()
{
    RegisterEntries(Entries);
}

bool DispatchAction(int number, TActionParams params)
{
    return Dispatch<Entries>(number, params);
}

} // namespace tl
