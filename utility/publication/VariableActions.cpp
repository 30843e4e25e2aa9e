#include "bridge/Script.h"
#include "bridge/Variables.h"
#include "platform/CodePage.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "utility/Actions.h"
#include "utility/common/UniqueNames.h"

#include <set>

namespace tl
{

namespace
{

struct SavedVariable
{
    std::string Name;
    std::string Value;
};

void PlaySaveVariables(std::string_view file)
{
    PlayCommand("SaveVariables", {file});
}

// The only way to learn the names is to have the host write all its variables to a file.
std::vector<SavedVariable> ReadAllVariables()
{
    const TemporaryFile file;
    PlaySaveVariables(file.Path);
    const std::string content = FileExists(file.Path) ? ReadWholeFile(file.Path) : "";

    std::vector<SavedVariable> variables;
    for (const std::string_view line : SplitLines(content))
    {
        const std::size_t equals = line.find('=');
        const std::size_t nameLength = equals == line.npos ? 0 : equals;
        const std::string_view value = line.substr(std::min(nameLength + 1, line.size()));
        variables.push_back({std::string(line.substr(0, nameLength)), std::string(value)});
    }
    return variables;
}

TArrayStrings SplitNameList(std::string names)
{
    std::ranges::replace(names, '|', ',');
    TArrayStrings items = SplitText(",", names);
    for (std::string& item : items)
        item = std::string(Trim(item));
    return items;
}

// An item with a "*" anywhere stands for every name that starts with the item less its last character.
std::optional<std::string_view> PrefixOf(std::string_view item)
{
    if (item.find('*') == item.npos)
        return std::nullopt;
    return item.substr(0, item.size() - 1);
}

std::string SavedLine(std::string_view name, std::string_view value)
{
    return Format("%s=%s\r\n", name, ToHostNotation(value, "\r\n"));
}

} // namespace

bool SetVarActionExec(const Action& action, Text nameList, Text valueList, Text separator)
{
    if (IsBlank(nameList) || IsBlank(valueList))
        return action.FailWithInvalidArguments();

    const TArrayStrings names = SplitText(",", nameList);
    const TArrayStrings values = SplitText(IsBlank(separator) ? "|" : separator, valueList);
    if (values.size() == names.size() || values.size() == 1)
    {
        for (std::size_t index = 0; index < names.size(); ++index)
            SetHostVariable(names[index], values[values.size() == 1 ? 0 : index]);
        return true;
    }

    // Every name becomes a list of all the values.
    for (std::size_t index = 0; index < values.size(); ++index)
    {
        for (const std::string& name : names)
            SetHostArrayVariable(index, name, values[index]);
    }
    return true;
}

bool ClearVariablesActionExec(const Action&, Text names)
{
    std::vector<SavedVariable> all;
    for (const std::string& item : SplitNameList(std::string(names)))
    {
        const auto prefix = PrefixOf(item);
        if (!prefix)
        {
            DefineHostVariable(item);
            continue;
        }
        if (all.empty())
            all = ReadAllVariables();
        for (const SavedVariable& variable : all)
        {
            if (variable.Name.starts_with(*prefix))
                DefineHostVariable(variable.Name);
        }
    }
    return true;
}

bool SaveVariablesActionExec(const Action&, Text names, Text file)
{
    if (IsBlank(names))
    {
        PlaySaveVariables(file);
        return true;
    }

    const std::vector<SavedVariable> all = ReadAllVariables();
    std::set<std::string> knownNames;
    for (const SavedVariable& variable : all)
        knownNames.insert(UpperByLocale(variable.Name));

    std::string content;
    for (const std::string& item : SplitNameList(std::string(names)))
    {
        if (const auto prefix = PrefixOf(item))
        {
            for (const auto& [name, value] : all)
                content += name.starts_with(*prefix) ? SavedLine(name, value) : "";
        }
        else if (knownNames.contains(UpperByLocale(item)))
        {
            content += SavedLine(item, GetHostVariable(item));
        }
    }
    if (!content.empty())
        WriteWholeFile(file, content);
    return true;
}

} // namespace tl
