#include "utility/system/PowerUtilities.h"

#include "platform/Handles.h"

namespace tl
{

bool EnableProcessPrivilege(const char* name)
{
    UniqueHandle token;
    TOKEN_PRIVILEGES privileges{1, {{{}, SE_PRIVILEGE_ENABLED}}};
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, token.Put()) ||
        !LookupPrivilegeValueA(nullptr, name, &privileges.Privileges[0].Luid))
        return false;

    // The call succeeds even for a privilege that the token does not hold; only the last error tells.
    SetLastError(ERROR_SUCCESS);
    return AdjustTokenPrivileges(token.Get(), false, &privileges, 0, nullptr, nullptr) &&
           GetLastError() == ERROR_SUCCESS;
}

} // namespace tl
