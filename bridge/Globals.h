#pragma once

#include "bridge/HostInterface.h"

namespace tl
{

// Written by the exports alone. A callback that the host never registered is nil, and is then skipped.
// Any callback may run script, and so enter this library again before it returns.

inline HWND HostWindowHandle;
inline TAddActionProc HostAddAction;
inline TAddFileProc HostAddFile;
inline TVarGetProc HostVarGet;
inline TVarSetProc HostVarSet;
inline TPlayActionProc HostPlayAction;
inline TInterfaceAccessProc HostInterfaceAccess;
inline TStreamAccessFunc HostStreamAccess;

} // namespace tl
