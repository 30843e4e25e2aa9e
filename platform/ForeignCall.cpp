#include "platform/ForeignCall.h"

#include "platform/FloatingPoint.h"
#include "platform/Format.h"
#include "platform/Handles.h"

#include <windows.h>

#include <malloc.h>
#include <setjmp.h>

#include <csignal>
#include <stdexcept>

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
    volatile DWORD Code;
    jmp_buf Resume;
};

EXCEPTION_DISPOSITION OnException(EXCEPTION_RECORD* exception, GuardFrame* frame, CONTEXT*, void*)
{
    if (exception->ExceptionFlags & EXCEPTION_UNWIND)
        return ExceptionContinueSearch;
    frame->Code = exception->ExceptionCode;
    longjmp(frame->Resume, 1); // the system's longjmp lets the foreign frames clean up first
}

// An exception that GCC's code throws never reaches Windows: with no handler in its own library, it ends in abort.
void OnAbort(int)
{
    RaiseException(STATUS_FATAL_APP_EXIT, EXCEPTION_NONCONTINUABLE, 0, nullptr);
}

// False after an exception, whose code is then in the frame.
[[gnu::noipa]] bool CallInFrame(const std::function<void()>& call, GuardFrame& frame)
{
    if (setjmp(frame.Resume) != 0)
        return false;
    call();
    return true;
}

} // namespace

void GuardForeignCall(const std::function<void()>& call)
{
    const MaskFloatingPointTraps masked;
    const ScopeExit restore([previous = std::signal(SIGABRT, OnAbort)] { std::signal(SIGABRT, previous); });
    GuardFrame frame{reinterpret_cast<void*>(__readfsdword(0)), OnException, 0, {}};
    __writefsdword(0, reinterpret_cast<DWORD>(&frame));
    const ScopeExit unlink([&] { __writefsdword(0, reinterpret_cast<DWORD>(frame.Next)); });
    if (CallInFrame(call, frame))
        return;

    asm volatile("fninit"); // it may have left values on the x87 stack
    if (frame.Code == EXCEPTION_STACK_OVERFLOW)
        _resetstkoflw();
    throw std::runtime_error("External exception " + ToHex(frame.Code, 8));
}

} // namespace tl
