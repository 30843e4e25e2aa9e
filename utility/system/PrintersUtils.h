#pragma once

#include "bridge/TextRules.h"

#include <windows.h>

namespace tl
{

// Each connects to WMI anew, and raises when WMI itself fails.

[[nodiscard]] TArrayStrings GetPrintersList(); // their identifiers
[[nodiscard]] std::string GetDefaultPrinter(); // its name; empty when there is none

// Gives the Win32 code of a refusal, or else ERROR_SUCCESS.
[[nodiscard]] DWORD SetDefaultPrinter(std::string_view deviceId);

} // namespace tl
