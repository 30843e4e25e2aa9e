#include "tests/support/PluginTest.h"

#include <powrprof.h>

namespace tl
{

TEST_CASE_FIXTURE(PluginTest, "logging off, shutting down and suspending: flags, order and refusals")
{
    BOOLEAN canPowerOff = true;
    DWORD privilegeError = ERROR_SUCCESS, callError = ERROR_SUCCESS;
    const auto call = [&](const std::string& description) {
        Note(description);
        return Failing(callError, callError == ERROR_SUCCESS)();
    };
    FAKE(IsPwrShutdownAllowed, [&] { return canPowerOff; });
    FAKE(ExitWindowsEx, [&](UINT flags, DWORD reason) { return call(Format("exit %s %d", ToHex(flags), reason)); });
    FAKE(SetSuspendState, [&](auto... flags) { return call(Format("suspend %d %d %d", flags...)); });
    FAKE(AdjustTokenPrivileges, [&](HANDLE token, BOOL disableAll, TOKEN_PRIVILEGES* wanted, auto... rest) {
        char name[64];
        DWORD size = sizeof name;
        LookupPrivilegeNameA(nullptr, &wanted->Privileges[0].Luid, name, &size);
        Note(wanted->Privileges[0].Attributes == SE_PRIVILEGE_ENABLED ? name : "?");
        return AdjustTokenPrivileges(token, disableAll, wanted, rest...) && Failing(privilegeError, TRUE)();
    });

    const std::string privilege = "SeShutdownPrivilege; ";
    CheckCases({
        {"tlLogOff", {"ewx_force"}, "exit 0 0; R=True"},
        {"tlLogOff", {"EWX_FORCE"}, "exit 4 0; R=True"},
        {"tlPowerOff", {"EWX_FORCEIFHUNG"}, privilege + "exit 18 0; R=True"},
        {"tlReboot", {nullptr}, privilege + "exit 2 0; R=True"},
        {"tlRestart", {"EWX_FORCE"}, privilege + "exit 46 0; R=True"},
        {"tlShutdown", {"EWX_FORCE "}, privilege + "exit 1 0; R=True"},
        {"tlSuspend", {}, privilege + "suspend 0 0 0; R=True"},
        {"tlHibernate", {}, privilege + "suspend 1 0 0; R=True"},
        {"tlCanPowerOff", {}, "R=True"},
    });

    callError = ERROR_NOT_READY;
    CHECK(Run("tlLogOff", {""}) == "exit 0 0; " + SystemFailure(callError));
    CHECK(Run("tlHibernate") == privilege + "suspend 1 0 0; " + SystemFailure(callError));
    privilegeError = ERROR_NOT_ALL_ASSIGNED;
    CHECK(Run("tlReboot", {""}) == privilege + SystemFailure(privilegeError));
    CHECK(Run("tlSuspend") == privilege + SystemFailure(privilegeError));
    canPowerOff = false;
    CHECK(Run("tlPowerOff", {""}) == SystemFailure(ERROR_NOT_SUPPORTED));
    CHECK(Run("tlCanPowerOff") == "R=False");
}

TEST_CASE_FIXTURE(PluginTest, "sleep")
{
    CHECK(Run("tlDisableSleep") == "R=True");
    CHECK(SetThreadExecutionState(ES_CONTINUOUS | ES_SYSTEM_REQUIRED) == 0x80000003);
    CHECK(Run("tlEnableSleep") == "R=True");
    CHECK(SetThreadExecutionState(ES_CONTINUOUS) == 0x80000000);

    FAKE(IsPwrSuspendAllowed, [] { return true; });
    FAKE(IsPwrHibernateAllowed, [] { return false; });
    CHECK(Run("tlCanSuspend") == "R=True");
    CHECK(Run("tlCanHibernate") == "R=False");
}

} // namespace tl
