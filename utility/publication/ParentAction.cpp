#include "platform/Handles.h"
#include "platform/Processes.h"
#include "utility/Actions.h"

namespace tl
{

namespace
{

struct ParentProcessInfo
{
    std::string Path{};

    // False hints that the parent has ended, and another process has its number now.
    bool CreatedBefore = false;
};

std::optional<FILETIME> CreationTime(HANDLE process)
{
    FILETIME created, unused;
    return GetProcessTimes(process, &created, &unused, &unused, &unused) ? std::optional(created) : std::nullopt;
}

ParentProcessInfo GetParentProcessInfo()
{
    const std::vector<ProcessEntry> processes = ListProcesses();
    const auto self = std::ranges::find(processes, GetCurrentProcessId(), &ProcessEntry::ID);
    if (self == processes.end())
        return {};

    const UniqueHandle parent(OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, false, self->ParentID));
    const auto parentCreated = parent ? CreationTime(parent.Get()) : std::nullopt;
    const auto selfCreated = CreationTime(GetCurrentProcess());
    if (!parentCreated || !selfCreated)
        return {};
    return {ProcessImagePath(parent.Get()), CompareFileTime(&*parentCreated, &*selfCreated) < 0};
}

} // namespace

bool PublicationParentActionExec(const Action&, Variable createdBefore, Variable path, Variable result)
{
    return ConcludeAttempt<ESystemError>(result, [&] {
        const ParentProcessInfo parent = GetParentProcessInfo();
        createdBefore.SetBoolean(parent.CreatedBefore);
        path.Set(parent.Path);
    });
}

} // namespace tl
