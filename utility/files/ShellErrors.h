#pragma once

#include <windows.h>

#include <string>

namespace tl
{

// The text for a result of SHFileOperation, which is one of the shell's own codes or else a system error.
[[nodiscard]] std::string DescribeShellError(UINT function, DWORD code);

} // namespace tl
