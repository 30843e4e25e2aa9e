#pragma once

#include "platform/FloatingPoint.h"

#include <stdexcept>
#include <type_traits>

namespace tl
{

// A fault, or an exception of Windows' own kind, which is what the host and most other programs raise.
class EExternalException : public std::runtime_error
{
public:
    explicit EExternalException(std::uint32_t code);
};

// A lambda, borrowed for the length of a call. Unlike std::function it never allocates.
class BorrowedCall
{
public:
    template <class Work>
    BorrowedCall(const Work& work) noexcept
        : work_(&work), run_([](const void* borrowed) { (*static_cast<const Work*>(borrowed))(); })
    {
    }

    void operator()() const { run_(work_); }

private:
    const void* work_;
    void (*run_)(const void*);
};

// Runs `call`, which enters code that is not ours. When that code faults or raises, this puts the x87 control word
// back and throws EExternalException, so that our destructors run and the process lives.
//
// No destructor runs between the fault and here, so `call` must keep whatever it owns outside itself. What the
// foreign code left half done is for `rescue`, which runs first, while that code's data is still on the stack.
void GuardForeignCall(BorrowedCall call, const BorrowedCall* rescue = nullptr);

// The same for one function, and gives its result.
template <class Function, class... Arguments>
auto CallForeign(Function function, Arguments... arguments)
{
    using Result = decltype(function(arguments...));
    if constexpr (std::is_void_v<Result>)
    {
        GuardForeignCall([&] { function(arguments...); });
    }
    else
    {
        Result result{};
        GuardForeignCall([&] { result = function(arguments...); });
        return result;
    }
}

// The same for a function of the system that may enter decoders or shell extensions, or let messages run.
auto CallWithTrapsMasked(auto function, auto... arguments)
{
    const MaskFloatingPointTraps masked;
    return CallForeign(function, arguments...);
}

// The same for another plug-in, which may abort too.
void GuardPluginCall(BorrowedCall call);

} // namespace tl
