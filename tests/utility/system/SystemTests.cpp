#include "platform/Modules.h"
#include "tests/support/PluginTest.h"
#include "tests/support/User.h"

#include <shellapi.h>
#include <shlobj.h>

namespace tl
{

TEST_CASE_FIXTURE(PluginTest, "error texts, rights and memory")
{
    CheckCases({
        {"tlErrorMessage", {5}, "R=Access denied"},
        {"tlErrorMessage", {"$7FFF1234"}, "R="},
        {"tlErrorMessage", {"abc"}, InvalidArguments("tlErrorMessage")},
        {"tlIsUserAdmin", {}, "R=True"},
        {"tlIsWindows64", {}, "R=False"}, // the tests run in a 32-bit Wine
    });

    MEMORYSTATUSEX status{sizeof status};
    FAKE(GlobalMemoryStatusEx,
         [&](MEMORYSTATUSEX* asked) { return GlobalMemoryStatusEx(asked) && (status = *asked, true); });
    const std::string trace = Run("tlMemoryStatus");
    CHECK(trace == Format("R0=%d; R1=%d; R2=%d; R3=%d; R4=%d; R5=%d; R6=%d", status.dwMemoryLoad, status.ullTotalPhys,
                          status.ullAvailPhys, status.ullTotalPageFile, status.ullAvailPageFile, status.ullTotalVirtual,
                          status.ullAvailVirtual));

    FAKE(CheckTokenMembership, [](HANDLE, PSID, BOOL* member) { return *member = false, TRUE; });
    CHECK(Run("tlIsUserAdmin") == "R=False");
    const auto emulated = [](HANDLE, BOOL* answer) WINAPI { return *answer = TRUE; };
    FAKE(GetProcAddress, [&](auto...) { return FARPROC(reinterpret_cast<void*>(+emulated)); });
    CHECK(Run("tlIsWindows64") == "R=True");
}

TEST_CASE_FIXTURE(PluginTest, "the about box")
{
    // The test program has no icon of its own.
    FAKE(ExtractAssociatedIconA, [](HINSTANCE, char* path, WORD*) {
        CHECK(path == ModulePath(nullptr));
        return CopyIcon(LoadIconA(nullptr, IDI_APPLICATION));
    });
    FAKE(ShellAboutA, [&](HWND owner, const char* title, const char* other, HICON icon) {
        Note(Format("%s|%s|%d", title, other, icon != nullptr));
        return *other ? ShellAboutA(owner, title, other, icon) : Failing(ERROR_OUTOFMEMORY)();
    });
    const User user{ClickButton(IDOK)};
    CHECK(Run("tlShellAbout", {"Title", "First", "Other"}) == "Title#First|Other|1; R=True");
    CHECK(Run("tlShellAbout", {"", "", ""}) == "#||1; " + SystemFailure(ERROR_OUTOFMEMORY));
}

TEST_CASE_FIXTURE(PluginTest, "refreshing the desktop")
{
    const WNDCLASSA windowClass{.lpfnWndProc = DefWindowProcA, .lpszClassName = "Progman"};
    RegisterClassA(&windowClass);
    const Unique<HWND, DestroyWindow> desktop(
        CreateWindowA("Progman", "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr));
    FAKE(SHChangeNotify, [&](LONG event, auto...) { Note(ToHex(event)); });

    CHECK(Run("tlRefreshDesktop") == "8000000");
    for (const UINT expected : {WM_KEYDOWN, WM_KEYUP})
    {
        MSG key{};
        PeekMessageA(&key, desktop.Get(), WM_KEYFIRST, WM_KEYLAST, PM_REMOVE);
        CHECK((key.message == expected && key.wParam == VK_F5));
    }
}

} // namespace tl
