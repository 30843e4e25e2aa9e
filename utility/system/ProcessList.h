#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace tl
{

// What a process does not let us see stays empty.
struct TProcess
{
    DWORD ProcessID;
    std::string Name;
    std::string Path{};
    std::string User{};
    std::string Domain{};

    [[nodiscard]] const std::string& GetFullName() const { return Path.empty() ? Name : Path; }
};

using TProcesses = std::vector<TProcess>;

// These raise ESystemError. Names are those of program files, compared without regard to the case of A to Z.

[[nodiscard]] TProcesses TakeSnapshot();
[[nodiscard]] bool IsProcessRunning(std::string_view exeName);

// Tries every match, and raises when there was none or one of them could not be ended.
void KillProcessesByName(std::string_view exeName);

} // namespace tl
