#include "bridge/Variables.h"
#include "platform/Format.h"
#include "utility/Actions.h"
#include "utility/system/ProcessList.h"

namespace tl
{

bool KillProgramActionExec(const Action&, Text exeName, Variable result)
{
    return ConcludeAttempt<ESystemError>(result, [&] { KillProcessesByName(exeName); });
}

bool IsRunningProcessActionExec(const Action&, Text exeName, Variable result)
{
    bool running = false;
    IgnoreFailure([&] { running = IsProcessRunning(exeName); });
    return Conclude(running, result);
}

// Unlike other lists this one counts from 1.
bool RunningProcessesActionExec(const Action&, Variable list, Variable count, Variable result)
{
    return ConcludeAttempt(result, [&] {
        int number = 0;
        for (const TProcess& process : TakeSnapshot())
        {
            const std::string stem = Format("%s%d.", list.Name(), ++number);
            SetHostVariable(stem + "ID", ToDecimal(process.ProcessID));
            SetHostVariable(stem + "Path", process.Path);
            SetHostVariable(stem + "Name", process.Name);
            SetHostVariable(stem + "FullName", process.GetFullName());
            SetHostVariable(stem + "User", process.User);
            SetHostVariable(stem + "Domain", process.Domain);
        }
        count.SetNumber(number);
    });
}

} // namespace tl
