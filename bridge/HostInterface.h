#pragma once

#include <windows.h>

#include <cstdint>

struct IStream;

// The host's register convention: three arguments in EAX, EDX and ECX, the rest pushed left to right and removed by
// the callee. GCC pushes right to left, so stack arguments are declared here in reverse.
#define HOSTCALL __attribute__((regparm(3), stdcall))

namespace tl
{

enum TParamType : std::uint8_t
{
    ParamTypeNone = 0,
    ParamTypeText = 1,
    ParamTypeNumber = 3,
    ParamTypeVariable = 6,
};

// One text per registered parameter, with no count. Any of them may be nil.
using TActionParams = const char* const*;

using TAddActionProc = void(HOSTCALL*)(int number, const char* name, const char* hint, int paramCount, int highestIndex,
                                       const TParamType* paramTypes);
using TAddFileProc = void(HOSTCALL*)(); // never called
using TVarGetProc = void(HOSTCALL*)(const char* name, char** value);
using TVarSetProc = void(HOSTCALL*)(const char* name, const char* value);
using TPlayActionProc = void(HOSTCALL*)(const char* line);
using TInterfaceAccessProc = void(HOSTCALL*)(int request, char** data);
using TStreamAccessFunc = std::uint8_t(HOSTCALL*)(const char* fileName, IStream** stream); // any value but 0 is true

extern "C"
{
    void HOSTCALL nbInitPlugIn(HWND window, char** title, char** author, char** hint) noexcept;
    void HOSTCALL nbRegisterPlugIn(TAddActionProc addAction, TAddFileProc addFile, TVarGetProc varGet,
                                   TVarSetProc varSet) noexcept;
    void HOSTCALL nbRegisterScriptProcessor(TPlayActionProc playAction) noexcept;
    void HOSTCALL nbRegisterInterfaceAccess(TInterfaceAccessProc interfaceAccess) noexcept;
    void HOSTCALL nbRegisterStreamAccess(TStreamAccessFunc streamAccess) noexcept;
    void HOSTCALL nbMessage() noexcept;
    bool HOSTCALL nbExecAction(int number, TActionParams params) noexcept;
}

} // namespace tl
