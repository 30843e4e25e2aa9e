#pragma once

#include <windows.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace tl
{

// The system's message for a code, without its final period and line break; empty when there is none.
[[nodiscard]] std::string SystemErrorText(DWORD code);

// The same, or else the code itself, so that a failure is never reported by an empty message.
[[nodiscard]] std::string DescribeError(DWORD code);

// A failed system call.
class ESystemError : public std::runtime_error
{
public:
    explicit ESystemError(DWORD code);
};

// Reads the code before anything else runs, the allocation of the exception included.
[[noreturn]] void ThrowLastError();

// Passes on the result of a call that fails with 0 and sets the last error.
template <class Result>
Result CheckWin32(Result result)
{
    if (!result)
        ThrowLastError();
    return result;
}

void CheckHResult(HRESULT result);

// For calls that do not promise to set the last error: clear it before them.
[[nodiscard]] DWORD LastErrorOr(DWORD fallback);

[[nodiscard]] const char* FailureMessage(const std::exception& failure) noexcept;

// Runs `work` and gives the message of the `Failure` that it raised, if it did. Other exceptions pass.
template <class Failure = std::exception, class Work>
std::optional<std::string> FailureOf(Work&& work)
{
    try
    {
        work();
        return std::nullopt;
    }
    catch (const Failure& failure)
    {
        return FailureMessage(failure);
    }
}

// For code that the host or the system calls, where no exception may pass. False when `work` failed.
template <class Work>
bool IgnoreFailure(Work&& work) noexcept
{
    try
    {
        work();
        return true;
    }
    catch (...)
    {
        return false;
    }
}

} // namespace tl
