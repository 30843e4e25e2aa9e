#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace tl
{

struct ProcessEntry
{
    DWORD ID;
    DWORD ParentID;
    std::string ExeFile;
};

// Raises ESystemError when the system gives no snapshot.
[[nodiscard]] std::vector<ProcessEntry> ListProcesses();

// The full path of a process's program; empty when it cannot be had.
[[nodiscard]] std::string ProcessImagePath(HANDLE process);

// Those of this process.
[[nodiscard]] std::vector<HMODULE> LoadedModules();

} // namespace tl
