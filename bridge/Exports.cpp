#include "bridge/Catalogue.h"
#include "bridge/Globals.h"
#include "bridge/HostText.h"
#include "bridge/Resources.h"
#include "platform/Errors.h"
#include "platform/ForeignCall.h"
#include "platform/Modules.h"

namespace tl
{

void HOSTCALL nbInitPlugIn(HWND window, char** title, char** author, char** hint) noexcept
{
    HostWindowHandle = window;
    IgnoreFailure([&] {
        ReturnHostText(*hint, LoadText(SPluginDescription));
        ReturnHostText(*title, LoadText(SPluginName));
        ReturnHostText(*author, LoadText(SPluginAuthor));
    });
}

void HOSTCALL nbRegisterPlugIn(TAddActionProc addAction, TAddFileProc addFile, TVarGetProc varGet,
                               TVarSetProc varSet) noexcept
{
    HostVarGet = varGet;
    HostVarSet = varSet;
    HostAddFile = addFile;
    HostAddAction = addAction;
    IgnoreFailure(RegisterActions);
}

void HOSTCALL nbRegisterScriptProcessor(TPlayActionProc playAction) noexcept
{
    HostPlayAction = playAction;
}

void HOSTCALL nbRegisterInterfaceAccess(TInterfaceAccessProc interfaceAccess) noexcept
{
    HostInterfaceAccess = interfaceAccess;
}

void HOSTCALL nbRegisterStreamAccess(TStreamAccessFunc streamAccess) noexcept
{
    HostStreamAccess = streamAccess;
}

void HOSTCALL nbMessage() noexcept {}

bool HOSTCALL nbExecAction(int number, TActionParams params) noexcept
{
    const KeepControlWord controlWord;
    bool result = false;
    IgnoreFailure([&] {
        // The guard is the last resort: almost any system call can end up in one of the host's window procedures.
        if (const auto failure = FailureOf([&] { result = CallForeign(DispatchAction, number, params); }))
            Fail(*failure);
    });
    return result;
}

} // namespace tl
