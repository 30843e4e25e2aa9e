#include "utility/Actions.h"
#include "utility/common/NamedValues.h"
#include "utility/system/PowerUtilities.h"

#include <powrprof.h>

namespace tl
{

namespace
{

constexpr NamedValue ForceOptions[] = {{"EWX_FORCE", EWX_FORCE}, {"EWX_FORCEIFHUNG", EWX_FORCEIFHUNG}};

// Windows only begins to end things: the call returns at once.
bool ExitWindowsWith(UINT flags, Text forceOption)
{
    return ExitWindowsEx(flags | ValueNamed(forceOption, ForceOptions).value_or(0), 0);
}

bool ShutDown(UINT flags, Text forceOption, Variable result)
{
    return ConcludeSystemCall(EnableProcessPrivilege(SE_SHUTDOWN_NAME) && ExitWindowsWith(flags, forceOption), result);
}

bool Suspend(bool hibernate, Variable result)
{
    return ConcludeSystemCall(EnableProcessPrivilege(SE_SHUTDOWN_NAME) && SetSuspendState(hibernate, false, false),
                              result);
}

} // namespace

bool LogOffActionExec(const Action&, Text forceOption, Variable result)
{
    return ConcludeSystemCall(ExitWindowsWith(EWX_LOGOFF, forceOption), result);
}

bool PowerOffActionExec(const Action&, Text forceOption, Variable result)
{
    SetLastError(ERROR_SUCCESS);
    if (!IsPwrShutdownAllowed())
        return Fail(DescribeError(LastErrorOr(ERROR_NOT_SUPPORTED)), result);
    return ShutDown(EWX_POWEROFF, forceOption, result);
}

bool RebootActionExec(const Action&, Text forceOption, Variable result)
{
    return ShutDown(EWX_REBOOT, forceOption, result);
}

bool RestartActionExec(const Action&, Text forceOption, Variable result)
{
    return ShutDown(EWX_REBOOT | EWX_RESTARTAPPS, forceOption, result);
}

bool ShutdownActionExec(const Action&, Text forceOption, Variable result)
{
    return ShutDown(EWX_SHUTDOWN, forceOption, result);
}

bool SuspendActionExec(const Action&, Variable result)
{
    return Suspend(false, result);
}

bool HibernateActionExec(const Action&, Variable result)
{
    return Suspend(true, result);
}

bool CanSuspendActionExec(const Action&, Variable result)
{
    result.SetBoolean(IsPwrSuspendAllowed());
    return true;
}

bool CanPowerOffActionExec(const Action&, Variable result)
{
    result.SetBoolean(IsPwrShutdownAllowed());
    return true;
}

bool CanHibernateActionExec(const Action&, Variable result)
{
    result.SetBoolean(IsPwrHibernateAllowed());
    return true;
}

bool DisableSleepActionExec(const Action&, Variable result)
{
    return Conclude(SetThreadExecutionState(ES_CONTINUOUS | ES_SYSTEM_REQUIRED | ES_DISPLAY_REQUIRED), result);
}

bool EnableSleepActionExec(const Action&, Variable result)
{
    return Conclude(SetThreadExecutionState(ES_CONTINUOUS), result);
}

} // namespace tl
