#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tl
{

[[nodiscard]] std::vector<std::string> ImportedLibraries(HMODULE module);
[[nodiscard]] std::vector<std::string> ExportedNames(HMODULE module);

// Points one entry of a loaded module's import table at `replacement`, and gives what it held. Raises when the
// module does not import the function.
void* ReplaceImport(HMODULE module, std::string_view function, void* replacement);

// While it lives, the module calls `behaviour` in place of a system function. The test itself still reaches the
// real one, so a fake can also just watch.
template <class Function, class Behaviour>
class [[nodiscard]] FakeImport
{
public:
    FakeImport(HMODULE module, const char* function, Function*, Behaviour behaviour)
        : module_(module), function_(function)
    {
        current.emplace(std::move(behaviour));
        real_ = ReplaceImport(module, function, ThunkFor(static_cast<Function*>(nullptr)));
    }

    FakeImport(const FakeImport&) = delete;
    ~FakeImport() { ReplaceImport(module_, function_, real_); }

private:
    template <class Result, class... Arguments>
    static Result WINAPI StdcallThunk(Arguments... arguments)
    {
        return (*current)(arguments...);
    }

    template <class Result, class... Arguments>
    static void* ThunkFor(Result(WINAPI*)(Arguments...))
    {
        return reinterpret_cast<void*>(&StdcallThunk<Result, Arguments...>);
    }

    static inline std::optional<Behaviour> current;

    HMODULE module_;
    const char* function_;
    void* real_;
};

#define FAKE_IN(module, function, ...)                                                                                 \
    const FakeImport fake##function(module, #function, static_cast<decltype(&function)>(nullptr), __VA_ARGS__)

// Fakes a function for the utility library until the end of the block.
#define FAKE(function, ...) FAKE_IN(Utility().Module(), function, __VA_ARGS__)

// The behaviour of a call that fails.
template <class Result = BOOL>
auto Failing(DWORD error, Result result = {})
{
    return [=](auto...) {
        SetLastError(error);
        return result;
    };
}

} // namespace tl
