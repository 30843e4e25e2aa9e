#include "bridge/Dialogs.h"
#include "platform/Format.h"
#include "platform/Icons.h"
#include "platform/Modules.h"
#include "platform/ShellNamespace.h"
#include "utility/Actions.h"

#include <shellapi.h>

namespace tl
{

namespace
{

void ShowShellAbout(std::string_view title, std::string_view firstLine, ZStringView otherText)
{
    // The box does without an icon if it must.
    UniqueIcon icon;
    IgnoreFailure([&] { icon = AssociatedIcon(ModulePath(nullptr)); });
    const std::string heading = Concat(title, '#', firstLine);
    const HWND owner = ActiveOrHostWindow();
    RunSystemDialog(owner, [&] { CheckWin32(ShellAboutA(owner, heading.c_str(), otherText.c_str(), icon.Get())); });
}

// False for an administrator who has not been elevated.
bool IsUserAdmin()
{
    SID_IDENTIFIER_AUTHORITY authority{SECURITY_NT_AUTHORITY};
    Unique<PSID, FreeSid> administrators;
    BOOL member = false;
    return AllocateAndInitializeSid(&authority, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS, 0, 0, 0, 0, 0,
                                    0, administrators.Put()) &&
           CheckTokenMembership(nullptr, administrators.Get(), &member) && member;
}

bool IsWindows64Bit()
{
    const auto isWow64Process = FindKernelExport<decltype(&IsWow64Process)>("IsWow64Process");
    BOOL emulated = false;
    return isWow64Process && isWow64Process(GetCurrentProcess(), &emulated) && emulated;
}

} // namespace

bool ShellAboutActionExec(const Action&, Text title, Text firstLine, Text otherText, Variable result)
{
    return ConcludeAttempt<ESystemError>(result, [&] { ShowShellAbout(title, firstLine, otherText); });
}

bool ErrorMessageActionExec(const Action& action, Number codeText, Variable result)
{
    const auto code = ParseWholeNumber(codeText);
    if (!code)
        return action.FailWithInvalidArguments(result);
    result.Set(SystemErrorText(*code));
    return true;
}

bool MemoryStatusActionExec(const Action&, Variable list)
{
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    if (!GlobalMemoryStatusEx(&status))
        return FailWithLastError(list);
    list.SetList(std::array{ToDecimal(status.dwMemoryLoad), ToDecimal(status.ullTotalPhys),
                            ToDecimal(status.ullAvailPhys), ToDecimal(status.ullTotalPageFile),
                            ToDecimal(status.ullAvailPageFile), ToDecimal(status.ullTotalVirtual),
                            ToDecimal(status.ullAvailVirtual)});
    return true;
}

bool RefreshDesktopActionExec(const Action&)
{
    NotifyAssociationsChanged();
    Sleep(10);
    if (const HWND desktop = FindWindowA("Progman", nullptr))
    {
        PostMessageA(desktop, WM_KEYDOWN, VK_F5, 0);
        PostMessageA(desktop, WM_KEYUP, VK_F5, 0);
    }
    return true;
}

bool IsUserAdminActionExec(const Action&, Variable result)
{
    result.SetBoolean(IsUserAdmin());
    return true;
}

bool IsWindows64ActionExec(const Action&, Variable result)
{
    result.SetBoolean(IsWindows64Bit());
    return true;
}

} // namespace tl
