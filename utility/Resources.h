#pragma once

// The utility library's own resource numbers. Also read by the resource compiler.

#include "bridge/Resources.h"

#define SFileNotExists (FirstLibraryText + 0)
#define SDirectoryNotExists (FirstLibraryText + 1)
#define SInvalidDate (FirstLibraryText + 2)
#define SDateNotEarlier (FirstLibraryText + 3)
#define SInvalidMacAddress (FirstLibraryText + 4)
#define SWinSockStartupError (FirstLibraryText + 5)
#define SUnknownHost (FirstLibraryText + 6)
#define SInvalidBase64 (FirstLibraryText + 7)
#define SMissingNbpFile (FirstLibraryText + 8)
#define SCannotLoadNbpModule (FirstLibraryText + 9)
#define SMissingNbpProcedures (FirstLibraryText + 10)

#define PreviewTemplate 1
#define PreviewPane 2000     // clear of the system dialog's own controls
#define PreviewPaneWidth 130 // in dialog units
#define PreviewPaneMargin 6
