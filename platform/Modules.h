#pragma once

#include "platform/Handles.h"
#include "platform/ZStringView.h"

#include <windows.h>

#include <string>

namespace tl
{

// The library or program that this code is linked into.
[[nodiscard]] HINSTANCE ThisModule() noexcept;

// A text of this module's string table.
[[nodiscard]] std::string LoadText(UINT id);

// The full path of a loaded module; nil stands for the program.
[[nodiscard]] std::string ModulePath(HMODULE module);

// Loads from the system folder and nowhere else. Empty when the system lacks the library.
[[nodiscard]] UniqueModule LoadSystemLibrary(std::string_view name);

template <class Function>
[[nodiscard]] Function FindExport(HMODULE module, const char* name) noexcept
{
    return module ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

// For functions that not every version of Windows has.
template <class Function>
[[nodiscard]] Function FindKernelExport(const char* name) noexcept
{
    return FindExport<Function>(GetModuleHandleA("kernel32.dll"), name);
}

} // namespace tl
