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

// Hands every row to the host. Each library defines these two from its own table.
void RegisterActions();
bool DispatchAction(int number, TActionParams params);

using ActionRunner = bool (*)(const Action&, TActionParams);

struct TActionEntry
{
    int Number; // 0 for a category
    UINT NameId;
    std::span<const TParamType> ParamTypes;
    ActionRunner Run;
};

void RegisterEntries(std::span<const TActionEntry> entries);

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
        return [&]<std::size_t... slot>(std::index_sequence<slot...>)
        {
            return routine(action, Params(params[slot])...);
        }
        (std::index_sequence_for<Params...>{});
    }
};

#define CATEGORY_ENTRY(order, text) TActionEntry{0, CategoryTextId(order), {}, nullptr},
#define ACTION_ENTRY(number, name, routine, kinds, hint)                                                               \
    TActionEntry{number, ActionNameId(number), Signature<void kinds>::ParamTypes, Signature<void kinds>::Run<routine>},

// The routines of a catalogue, by action number.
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
bool Dispatch(int number, TActionParams params)
{
    static constexpr auto runners = RunnersOf<entries>();
    const std::size_t index = static_cast<std::size_t>(number) - 1;
    return index < runners.size() && runners[index](Action(number), params);
}

} // namespace tl
