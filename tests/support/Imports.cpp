#include "tests/support/Imports.h"

#include "platform/Format.h"

#include <stdexcept>
#include <utility>

namespace tl
{

namespace
{

template <class Record>
Record* At(HMODULE module, DWORD address)
{
    return reinterpret_cast<Record*>(reinterpret_cast<char*>(module) + address);
}

template <class Record>
Record* Directory(HMODULE module, int entry)
{
    const auto* headers = At<IMAGE_NT_HEADERS>(module, At<IMAGE_DOS_HEADER>(module, 0)->e_lfanew);
    return At<Record>(module, headers->OptionalHeader.DataDirectory[entry].VirtualAddress);
}

IMAGE_IMPORT_DESCRIPTOR* FirstImport(HMODULE module)
{
    return Directory<IMAGE_IMPORT_DESCRIPTOR>(module, IMAGE_DIRECTORY_ENTRY_IMPORT);
}

} // namespace

std::vector<std::string> ImportedLibraries(HMODULE module)
{
    std::vector<std::string> names;
    for (const auto* library = FirstImport(module); library->Name; ++library)
        names.push_back(At<char>(module, library->Name));
    return names;
}

std::vector<std::string> ExportedNames(HMODULE module)
{
    const auto* exports = Directory<IMAGE_EXPORT_DIRECTORY>(module, IMAGE_DIRECTORY_ENTRY_EXPORT);
    std::vector<std::string> names;
    for (DWORD i = 0; i < exports->NumberOfNames; ++i)
        names.push_back(At<char>(module, At<DWORD>(module, exports->AddressOfNames)[i]));
    return names;
}

void* ReplaceImport(HMODULE module, std::string_view function, void* replacement)
{
    for (const auto* library = FirstImport(module); library->Name; ++library)
    {
        void** slot = At<void*>(module, library->FirstThunk);
        for (const DWORD* name = At<DWORD>(module, library->OriginalFirstThunk); *name; ++name, ++slot)
        {
            if (IMAGE_SNAP_BY_ORDINAL32(*name) || function != At<char>(module, *name + sizeof(WORD)))
                continue;
            DWORD protection;
            VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection);
            return std::exchange(*slot, replacement);
        }
    }
    throw std::logic_error(Format("%s is not imported", function));
}

} // namespace tl
