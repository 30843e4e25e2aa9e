#include "platform/Modules.h"

#include "platform/Buffers.h"
#include "platform/CodePage.h"
#include "platform/Errors.h"
#include "platform/Format.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace tl
{

HINSTANCE ThisModule() noexcept
{
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

std::string LoadText(UINT id)
{
    // With a capacity of 0 the call hands out a pointer to the resource itself.
    const wchar_t* text = nullptr;
    const int length = CheckWin32(LoadStringW(ThisModule(), id, reinterpret_cast<LPWSTR>(&text), 0));
    return WideToAnsi({text, static_cast<std::size_t>(length)});
}

std::string ModulePath(HMODULE module)
{
    return *CheckWin32(ReadGrowing([&](char* buffer, DWORD size) { return GetModuleFileNameA(module, buffer, size); }));
}

UniqueModule LoadSystemLibrary(std::string_view name)
{
    const auto folder = CheckWin32(ReadGrowing(GetSystemDirectoryA));
    return UniqueModule(LoadLibraryA(Concat(*folder, '\\', name).c_str()));
}

} // namespace tl
