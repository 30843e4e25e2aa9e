#include "platform/ForeignCall.h"

#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/Handles.h"

#include <windows.h>

#include <malloc.h>

#include <csignal>

namespace tl
{

namespace
{

// GCC has no __try, so this is a link in the thread's chain of exception handlers, made by hand. Windows insists
// that it lie on the stack.
struct GuardFrame
{
    void* Next;
    EXCEPTION_DISPOSITION (*Handler)(EXCEPTION_RECORD*, GuardFrame*, CONTEXT*, void*);
    const BorrowedCall* Rescue;
    volatile DWORD Code;
    void* Resume[5]; // for the compiler's own setjmp, which is a few moves where the C library's is a call
};

EXCEPTION_DISPOSITION OnException(EXCEPTION_RECORD* exception, GuardFrame* frame, CONTEXT*, void*)
{
    if (exception->ExceptionFlags & EXCEPTION_UNWIND)
        return ExceptionContinueSearch;
    frame->Code = exception->ExceptionCode;
    if (frame->Rescue && frame->Code != EXCEPTION_STACK_OVERFLOW)
        IgnoreFailure([&] { GuardForeignCall(*frame->Rescue); });

    // The foreign frames clean up first. This call does not keep the registers, so the frame waits on the stack.
    GuardFrame* volatile target = frame;
    RtlUnwind(frame, nullptr, exception, nullptr);
    __builtin_longjmp(target->Resume, 1);
}

// An exception that GCC's code throws never reaches Windows: with no handler in its own library, it ends in abort.
void OnAbort(int)
{
    RaiseException(STATUS_FATAL_APP_EXIT, EXCEPTION_NONCONTINUABLE, 0, nullptr);
}

// False after an exception, whose code is then in the frame.
[[gnu::noipa]] bool CallInFrame(BorrowedCall call, GuardFrame& frame)
{
    if (__builtin_setjmp(frame.Resume) != 0)
        return false;
    call();
    return true;
}

} // namespace

EExternalException::EExternalException(std::uint32_t code) : std::runtime_error("External exception " + ToHex(code, 8))
{
}

void GuardForeignCall(BorrowedCall call, const BorrowedCall* rescue)
{
    const std::uint16_t controlWord = GetControlWord();
    GuardFrame frame; // Resume is not cleared: every action and every callback comes through here
    frame.Next = reinterpret_cast<void*>(__readfsdword(0));
    frame.Handler = OnException;
    frame.Rescue = rescue;
    __writefsdword(0, reinterpret_cast<DWORD>(&frame));
    const ScopeExit unlink([&] { __writefsdword(0, reinterpret_cast<DWORD>(frame.Next)); });
    if (CallInFrame(call, frame))
        return;

    asm volatile("fninit"); // it may have left values on the x87 stack
    SetControlWord(controlWord);
    if (frame.Code == EXCEPTION_STACK_OVERFLOW)
        _resetstkoflw();
    throw EExternalException(frame.Code);
}

void GuardPluginCall(BorrowedCall call)
{
    const MaskFloatingPointTraps masked;
    const ScopeExit restore([previous = std::signal(SIGABRT, OnAbort)] { std::signal(SIGABRT, previous); });
    GuardForeignCall(call);
}

} // namespace tl
