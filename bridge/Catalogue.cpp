#include "bridge/Catalogue.h"

#include "bridge/Globals.h"
#include "platform/Modules.h"

namespace tl
{

void RegisterActions()
{
    // The host's open array cannot be empty.
    static constexpr TParamType filler[] = {ParamTypeNone};

    for (const TActionEntry& entry : PluginCatalogue.Entries)
    {
        const std::string name = LoadText(entry.NameId);
        const std::string hint = entry.Number == 0 ? "" : LoadText(ActionHintId(entry.Number));
        const auto kinds = entry.ParamTypes.empty() ? std::span(filler) : entry.ParamTypes;

        // A row that the host refuses does not cost it the rest.
        IgnoreFailure([&] {
            HostAddAction(entry.Number, name.c_str(), hint.c_str(), entry.ParamTypes.size(), kinds.size() - 1,
                          kinds.data());
        });
    }
}

bool DispatchAction(int number, TActionParams params)
{
    const std::size_t index = static_cast<std::size_t>(number) - 1;
    return index < PluginCatalogue.Runners.size() && PluginCatalogue.Runners[index](Action(number), params);
}

} // namespace tl
