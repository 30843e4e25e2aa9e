#pragma once

#include "bridge/Action.h"
#include "bridge/HostInterface.h"
#include "bridge/Resources.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

namespace tl
{

using ActionRunner = bool (*)(const Action&, TActionParams);

struct TActionEntry
{
    int Number; // 0 for a category
    UINT NameId;
    std::span<const TParamType> ParamTypes;
    ActionRunner Run;
};

struct Catalogue
{
    std::span<const TActionEntry> Entries;
    std::span<const ActionRunner> Runners; // by action number, less one
};

// Each library defines this from its own table.
extern const Catalogue PluginCatalogue;

void RegisterActions();
bool DispatchAction(int number, TActionParams params);

template <class Param>
inline constexpr TParamType ParamTypeOf = std::is_same_v<Param, Variable> ? ParamTypeVariable
                                          : std::is_same_v<Param, Number> ? ParamTypeNumber
                                                                          : ParamTypeText;

// What follows from a row's kinds, which are written as the function type void(Text, Number, Variable).
template <class Kinds>
struct Signature;

template <class... Params>
struct Signature<void(Params...)>
{
    using Routine = bool(const Action&, Params...);

    static constexpr std::array<TParamType, sizeof...(Params)> ParamTypes{ParamTypeOf<Params>...};

    template <Routine* routine>
    static bool Run(const Action& action, TActionParams params)
    {
        return RunWithSlots<routine>(action, params, std::index_sequence_for<Params...>{});
    }

    template <Routine* routine, std::size_t... slot>
    static bool RunWithSlots(const Action& action, [[maybe_unused]] TActionParams params, std::index_sequence<slot...>)
    {
        return routine(action, Params(params[slot])...);
    }
};

#define CATEGORY_ENTRY(order, text) TActionEntry{0, CategoryTextId(order), {}, nullptr},
#define ACTION_ENTRY(number, name, routine, kinds, hint)                                                               \
    TActionEntry{number, ActionNameId(number), Signature<void kinds>::ParamTypes, Signature<void kinds>::Run<routine>},

template <const auto& entries>
consteval auto RunnersOf()
{
    std::array<ActionRunner, std::ranges::count_if(entries, &TActionEntry::Number)> runners{};
    int count = 0;
    for (const TActionEntry& entry : entries)
    {
        if (entry.Number == 0)
            continue;
        if (entry.Number != count + 1)
            throw "action numbers must count up from 1 without a gap";
        runners[count++] = entry.Run;
    }
    return runners;
}

template <const auto& entries>
inline constexpr auto Runners = RunnersOf<entries>();

} // namespace tl
