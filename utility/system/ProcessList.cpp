#include "utility/system/ProcessList.h"

#include "bridge/TextRules.h"
#include "platform/Buffers.h"
#include "platform/Errors.h"
#include "platform/Handles.h"
#include "platform/Paths.h"
#include "platform/Processes.h"

#include <tlhelp32.h>

#include <algorithm>

namespace tl
{

namespace
{

void ReadPath(TProcess& process)
{
    const UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, process.ProcessID));
    if (!snapshot)
        return;
    MODULEENTRY32W module{};
    module.dwSize = sizeof module;

    // A process that is just starting or ending has no modules, which must not fail the whole list.
    if (Module32FirstW(snapshot.Get(), &module))
        process.Path = FieldText(module.szExePath);
    else if (GetLastError() != ERROR_NO_MORE_FILES)
        ThrowLastError();
}

void ReadOwner(TProcess& process)
{
    const UniqueHandle handle(OpenProcess(PROCESS_QUERY_INFORMATION, false, process.ProcessID));
    UniqueHandle token;
    if (!handle || !OpenProcessToken(handle.Get(), TOKEN_QUERY, token.Put()))
        return;

    struct
    {
        TOKEN_USER Owner;
        BYTE Sid[SECURITY_MAX_SID_SIZE];
    } information;
    DWORD size = 0;
    CheckWin32(GetTokenInformation(token.Get(), TokenUser, &information, sizeof information, &size));

    wchar_t user[257], domain[257];
    DWORD userSize = std::size(user), domainSize = std::size(domain);
    SID_NAME_USE use = SidTypeUser;
    if (LookupAccountSidW(nullptr, information.Owner.User.Sid, user, &userSize, domain, &domainSize, &use))
    {
        process.User = FieldText(user);
        process.Domain = FieldText(domain);
    }
}

bool HasEnded(DWORD id, DWORD patience)
{
    // A number that no process has is an invalid parameter, but so is 0, that of the idle process.
    const UniqueHandle process(OpenProcess(SYNCHRONIZE, false, id));
    if (!process)
        return id != 0 && GetLastError() == ERROR_INVALID_PARAMETER;
    return WaitForSingleObject(process.Get(), patience) == WAIT_OBJECT_0;
}

// The system's error, unless the process is ended or has ended by itself since it was listed.
std::optional<DWORD> EndProcess(DWORD id)
{
    const UniqueHandle process(OpenProcess(PROCESS_TERMINATE, false, id));
    if (process && TerminateProcess(process.Get(), 0))
        return std::nullopt;
    const DWORD error = GetLastError();

    // One that is on its way out can still be opened, refuses to be ended, and is gone a moment later.
    return HasEnded(id, process ? 500 : 0) ? std::nullopt : std::optional(error);
}

} // namespace

TProcesses TakeSnapshot()
{
    TProcesses processes;
    for (const ProcessEntry& entry : ListProcesses())
    {
        if (std::ranges::count(processes, entry.ID, &TProcess::ProcessID) > 0)
            continue;
        processes.push_back({entry.ID, entry.ExeFile});
        ReadPath(processes.back());
        ReadOwner(processes.back());
    }
    return processes;
}

bool IsProcessRunning(std::string_view exeName)
{
    const auto upperName = [](const ProcessEntry& entry) { return UpperAscii(entry.ExeFile); };
    return std::ranges::count(ListProcesses(), UpperAscii(exeName), upperName) > 0;
}

void KillProcessesByName(std::string_view exeName)
{
    const std::string wanted = UpperAscii(exeName);
    bool matched = false;
    std::optional<DWORD> error;
    for (const ProcessEntry& entry : ListProcesses())
    {
        const std::string name = UpperAscii(entry.ExeFile);
        if (FileNamePart(name) != wanted && name != wanted)
            continue;
        matched = true;
        if (const auto failure = EndProcess(entry.ID))
            error = failure;
    }
    if (error || !matched)
        throw ESystemError(error.value_or(ERROR_NO_MORE_FILES));
}

} // namespace tl
