#pragma once

#include "bridge/HostInterface.h"
#include "platform/ForeignCall.h"

namespace tl
{

// Any callback may run script, and so enter this library again before it returns. An exception that the host raises
// in it goes on from here as EExternalException.
template <class Procedure>
class HostCallback
{
public:
    void operator=(Procedure procedure) noexcept { procedure_ = procedure; }

    // One that the host never registered is skipped, and answers 0.
    auto operator()(auto... arguments) const
    {
        using Result = decltype(procedure_(arguments...));
        return procedure_ ? CallForeign(procedure_, arguments...) : Result();
    }

private:
    Procedure procedure_ = nullptr;
};

// Written by the exports alone.

inline HWND HostWindowHandle;
inline HostCallback<TAddActionProc> HostAddAction;
inline HostCallback<TAddFileProc> HostAddFile;
inline HostCallback<TVarGetProc> HostVarGet;
inline HostCallback<TVarSetProc> HostVarSet;
inline HostCallback<TPlayActionProc> HostPlayAction;
inline HostCallback<TInterfaceAccessProc> HostInterfaceAccess;
inline HostCallback<TStreamAccessFunc> HostStreamAccess;

} // namespace tl
