#pragma once

#include "bridge/Catalogue.h"
#include "watcher/HarkleModule.h"

namespace tl
{

bool HarkleCreateActionExec(const Action& action, Variable id);
bool HarkleDestroyActionExec(const Action& action, Number id, Variable result);
bool HarkleDestroyAllActionExec(const Action& action);
bool HarkleOptionsActionExec(const Action& action, Number id, Text options, Variable result);
bool HarkleEventsActionExec(const Action& action, Number id, Text events, Variable result);

// `variables` are the ID variable, those for what the event carries, and the result variable.
bool BindHook(const Action& action, TNotifyEvents kind, Number id, Text subroutine,
              std::span<const Variable> variables);

// All twenty tlOnHarkle actions.
template <TNotifyEvents Kind, class... Variables>
bool OnHarkleActionExec(const Action& action, Number id, Text subroutine, Variables... variables)
{
    constexpr Payload carries = std::ranges::find(NotifyEventTable, Kind, &NotifyEventInfo::Kind)->Carries;
    static_assert(sizeof...(Variables) == (carries == Payload::Nothing ? 2 : carries == Payload::OnePath ? 3 : 4));
    return BindHook(action, Kind, id, subroutine, std::array<Variable, sizeof...(Variables)>{variables...});
}

} // namespace tl
