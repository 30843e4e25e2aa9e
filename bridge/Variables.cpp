#include "bridge/Variables.h"

#include "bridge/Globals.h"
#include "bridge/HostText.h"
#include "bridge/Resources.h"
#include "bridge/Script.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/Modules.h"

namespace tl
{

namespace
{

// A hook that calls a failing action runs again, and would until the stack ends.
constexpr int DeepestHook = 8;
int hookDepth = 0;

void RunErrorHook()
{
    constexpr std::string_view hook = "OnTolvaneActionError";
    if (hookDepth == DeepestHook || !SubroutineExists(hook))
        return;
    ++hookDepth;
    const ScopeExit leave([] { --hookDepth; });
    SetHostVariable("PluginName", LoadText(SPluginName));
    IgnoreFailure([&] { CallSubroutine(hook); }); // its own failure must not replace the one that is being reported
    ClearHostVariables("PluginName");
}

} // namespace

void SetHostVariable(ZStringView name, ZStringView value)
{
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
