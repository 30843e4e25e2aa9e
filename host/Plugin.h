#pragma once

#include "platform/Handles.h"
#include "platform/ZStringView.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tl
{

// A plug-in file as the host sees it: a library with seven exports. Nothing here shares a declaration with the
// plug-ins, so that a mistake in theirs shows.
class Plugin
{
public:
    struct Row
    {
        int Number;
        std::string Name;
        std::string Hint;
        std::vector<std::uint8_t> Kinds;
        int ParamCount;
    };

    // Loads the library and calls nothing.
    explicit Plugin(ZStringView path);

    [[nodiscard]] HMODULE Module() const noexcept { return module_.Get(); }

    // Calls an export as the real host does: in the register convention, on a stack aligned to 4 bytes only. Raises
    // when it comes back with the stack or the x87 control word changed.
    std::uintptr_t Call(const char* exportName, const void* eax = nullptr, const void* edx = nullptr,
                        const void* ecx = nullptr, std::optional<const void*> onStack = std::nullopt) const;

    bool Exec(int number, const char* const* params) const;

    std::string Name;
    std::string Author;
    std::string Hint;
    std::vector<Row> Rows;

private:
    UniqueModule module_;
    FARPROC execAction_;
};

// The path of one of the built plug-ins, which lie in "dist" beside the running program's folder.
[[nodiscard]] std::string BuiltPluginPath(std::string_view name);

} // namespace tl
