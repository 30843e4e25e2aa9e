#include "bridge/Variables.h"
#include "utility/Actions.h"
#include "utility/system/PrintersUtils.h"

namespace tl
{

bool GetPrintersListActionExec(const Action&, Variable highestIndex, Variable list)
{
    const TArrayStrings printers = GetPrintersList();
    if (printers.empty())
    {
        highestIndex.SetNumber(0);
        list.SetBoolean(false);
    }
    for (std::size_t index = 0; index < printers.size(); ++index)
    {
        highestIndex.SetNumber(printers.size() - 1);
        SetHostArrayVariable(index, list.Name(), printers[index]);
    }
    return true;
}

bool GetDefaultPrinterActionExec(const Action&, Variable result)
{
    result.Set(GetDefaultPrinter());
    return true;
}

bool SetDefaultPrinterActionExec(const Action&, Text deviceId, Variable result)
{
    const DWORD code = SetDefaultPrinter(deviceId);
    return code == ERROR_SUCCESS ? Conclude(true, result) : Fail(DescribeError(code), result);
}

} // namespace tl
