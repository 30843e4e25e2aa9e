#pragma once

// The watcher library's own resource numbers. Also read by the resource compiler.

#include "bridge/Resources.h"

#define SInvalidInstance (FirstLibraryText + 0)
#define SInvalidFolder (FirstLibraryText + 1)
