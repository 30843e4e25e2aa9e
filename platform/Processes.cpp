#include "platform/Processes.h"

#include "platform/Errors.h"
#include "platform/Modules.h"

#include <psapi.h>
#include <tlhelp32.h>

namespace tl
{

std::vector<ProcessEntry> ListProcesses()
{
    const UniqueHandle snapshot = CheckWin32(UniqueHandle(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0)));
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof entry;
    std::vector<ProcessEntry> processes;
    for (BOOL found = Process32First(snapshot.Get(), &entry); found; found = Process32Next(snapshot.Get(), &entry))
        processes.push_back({entry.th32ProcessID, entry.th32ParentProcessID, entry.szExeFile});
    return processes;
}

std::string ProcessImagePath(HANDLE process)
{
    // Windows XP lacks the newer call; the older one cannot look into a 64-bit process.
    char path[1024];
    DWORD size = sizeof path;
    const auto query = FindKernelExport<decltype(&QueryFullProcessImageNameA)>("QueryFullProcessImageNameA");
    const bool found = query ? query(process, 0, path, &size) : GetModuleFileNameExA(process, nullptr, path, size);
    return found ? path : "";
}

std::vector<HMODULE> LoadedModules()
{
    std::vector<HMODULE> modules;
    for (DWORD needed = 256 * sizeof(HMODULE); needed != modules.size() * sizeof(HMODULE);)
    {
        modules.resize(needed / sizeof(HMODULE));
        CheckWin32(EnumProcessModules(GetCurrentProcess(), modules.data(), needed, &needed));
    }
    return modules;
}

} // namespace tl
