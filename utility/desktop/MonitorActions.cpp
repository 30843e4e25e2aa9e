#include "bridge/Dialogs.h"
#include "utility/Actions.h"

namespace tl
{

namespace
{

bool SetMonitorPower(LPARAM state, Variable result)
{
    const HWND window = ActiveOrHostWindow();
    result.SetBoolean(window && SendMessageA(window, WM_SYSCOMMAND, SC_MONITORPOWER, state) == 0);
    return true;
}

} // namespace

bool MonitorOffActionExec(const Action&, Variable result)
{
    return SetMonitorPower(2, result);
}

bool MonitorOnActionExec(const Action&, Variable result)
{
    return SetMonitorPower(-1, result);
}

} // namespace tl
