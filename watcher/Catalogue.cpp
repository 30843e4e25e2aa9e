#include "bridge/Catalogue.h"

namespace tl
{

#define CATEGORY CATEGORY_ENTRY
#define ACTION ACTION_ENTRY
#define PLANNED(number, name, routine, kinds, hint)                                                                    \
    TActionEntry{number, ActionNameId(number), Signature<void kinds>::ParamTypes, nullptr},

constexpr TActionEntry Entries[] = {
#include "watcher/Catalogue.inc"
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
