#include "bridge/Variables.h"

#include "bridge/Globals.h"
#include "bridge/HostText.h"
#include "bridge/Resources.h"
#include "bridge/Script.h"
#include "platform/Format.h"
#include "platform/Modules.h"

namespace tl
{

namespace
{

void RunErrorHook()
{
    constexpr std::string_view hook = "OnTolvaneActionError";
    if (!SubroutineExists(hook))
        return;
    SetHostVariable("PluginName", LoadText(SPluginName));
    CallSubroutine(hook);
    ClearHostVariables("PluginName");
}

} // namespace

void SetHostVariable(ZStringView name, ZStringView value)
{
    if (HostVarSet)
        HostVarSet(name.c_str(), value.c_str());
    if (name == LastErrorVariable)
        RunErrorHook();
}

void SetHostArrayVariable(int index, std::string_view name, ZStringView value)
{
    SetHostVariable(Concat(name, ToDecimal(index)), value);
}

std::string GetHostVariable(ZStringView name)
{
    UniqueHostText reply;
    if (HostVarGet)
        HostVarGet(name.c_str(), reply.Put());
    return std::string(ZStringView(reply.Get()));
}

std::string GetPublicationTitle()
{
    return GetHostVariable("PubTitle");
}

void ClearHostVariables(std::string_view names)
{
    PlayCommand("ClearVariables", {names});
}

void DefineHostVariable(std::string_view name)
{
    PlayCommand("DefineVar", {name, "Undefined", "", "Global", ""});
    ClearHostVariables(name);
}

} // namespace tl
