#include "platform/Processes.h"

#include "platform/Buffers.h"
#include "platform/Errors.h"
#include "platform/Modules.h"

#include <psapi.h>
#include <tlhelp32.h>

namespace tl
{

std::vector<ProcessEntry> ListProcesses()
{
    const UniqueHandle snapshot = CheckWin32(UniqueHandle(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0)));
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    std::vector<ProcessEntry> processes;
    for (BOOL found = Process32FirstW(snapshot.Get(), &entry); found; found = Process32NextW(snapshot.Get(), &entry))
        processes.push_back({entry.th32ProcessID, entry.th32ParentProcessID, FieldText(entry.szExeFile)});
    return processes;
}

std::string ProcessImagePath(HANDLE process)
{
    // Windows XP lacks the newer call; the older one cannot look into a 64-bit process.
    wchar_t path[1024];
    DWORD size = std::size(path);
    const auto query = FindKernelExport<decltype(&QueryFullProcessImageNameW)>("QueryFullProcessImageNameW");
    const bool found = query ? query(process, 0, path, &size) : GetModuleFileNameExW(process, nullptr, path, size);
    return found ? FieldText(path) : "";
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
