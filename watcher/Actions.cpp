#include "watcher/Actions.h"

#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/Modules.h"
#include "watcher/HarkleModules.h"
#include "watcher/Resources.h"

namespace tl
{

namespace
{

// Runs `work` on the watcher of that number, and concludes with what it answers.
bool WithWatcher(const Action& action, Number idText, Variable result, auto work)
{
    const auto id = ParseWholeNumber(idText);
    if (!id)
        return action.FailWithInvalidArguments(result);
    auto watcher = HarkleModules.Find(*id);
    if (!watcher)
        return Fail(Format(LoadText(SInvalidInstance), *id), result);

    const bool succeeded = work(*watcher);
    watcher.reset(); // writing the result may run script that destroys it
    return Conclude(succeeded, result);
}

struct Setting
{
    std::string Key;
    std::string Value;
};

// "Key=Value;Key=Value", with nothing trimmed. Only a folder may have a "=" in its value; other items that are not
// of this form are skipped.
std::vector<Setting> SplitSettings(std::string_view text)
{
    std::vector<Setting> settings;
    for (const std::string& item : SplitText(";", text))
    {
        const std::size_t equals = item.find('=');
        if (equals != item.npos && (equals == item.rfind('=') || item.starts_with("WatchFolder=")))
            settings.push_back({item.substr(0, equals), item.substr(equals + 1)});
    }
    return settings;
}

// False for a folder that does not exist. An unknown key is no failure.
bool ApplyOption(TShellNotification& notification, const Setting& option)
{
    const auto& [key, value] = option;
    if (key == "WatchFolder" && !DirectoryExists(value))
        return false;

    if (key == "WatchFolder")
        notification.SetWatchFolder(value);
    else if (key == "Active")
        notification.SetActive(TextToBoolean(value));
    else if (key == "WatchSubfolders")
        notification.SetWatchSubFolders(TextToBoolean(value));
    else if (key == "MaxNotifications")
        notification.MaxNotifications = ParseWholeNumber(value).value_or(5);
    return true;
}

// Naming an event is what counts: its value is not read.
TNotifyEventsSet EventsNamedIn(std::string_view text)
{
    TNotifyEventsSet events;
    for (const Setting& setting : SplitSettings(text))
    {
        const auto info = std::ranges::find(NotifyEventTable, setting.Key, &NotifyEventInfo::Key);
        if (info != NotifyEventTable.end())
            events[info->Kind] = true;
    }
    return events;
}

} // namespace

bool HarkleCreateActionExec(const Action&, Variable id)
{
    id.SetNumber(HarkleModules.Add());
    return true;
}

bool HarkleDestroyActionExec(const Action& action, Number idText, Variable result)
{
    const auto id = ParseWholeNumber(idText);
    if (!id)
        return action.FailWithInvalidArguments(result);
    return Conclude(HarkleModules.Remove(*id), result);
}

bool HarkleDestroyAllActionExec(const Action&)
{
    HarkleModules.Clear();
    return true;
}

bool HarkleOptionsActionExec(const Action& action, Number id, Text options, Variable result)
{
    return WithWatcher(action, id, result, [&](THarkleModule& watcher) {
        bool allApplied = true;
        for (const Setting& option : SplitSettings(options))
            allApplied &= ApplyOption(*watcher.Notification, option);
        return allApplied;
    });
}

bool HarkleEventsActionExec(const Action& action, Number id, Text events, Variable result)
{
    return WithWatcher(action, id, result, [&](THarkleModule& watcher) {
        if (!IsBlank(events))
            watcher.Notification->SetNotifyEvents(EventsNamedIn(events));
        return true;
    });
}

bool BindHook(const Action& action, TNotifyEvents kind, Number id, Text subroutine, std::span<const Variable> variables)
{
    const auto name = [&](std::size_t index) {
        return std::string(index + 1 < variables.size() ? variables[index].Name() : "");
    };
    return WithWatcher(action, id, variables.back(), [&](THarkleModule& watcher) {
        watcher.Hooks[kind] = {std::string(subroutine), name(0), name(1), name(2)};
        return true;
    });
}

} // namespace tl
