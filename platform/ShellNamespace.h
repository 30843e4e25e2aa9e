#pragma once

#include "platform/Com.h"

#include <shlobj.h>

#include <string>
#include <string_view>

namespace tl
{

using UniqueIDList = UniqueTaskMemory<LPITEMIDLIST>;

[[nodiscard]] ComPtr<IShellFolder> DesktopFolder();

// Empty when the shell cannot parse the path.
[[nodiscard]] UniqueIDList PathToPidl(std::string_view path);

// Empty for nil, and for an item that is not in the file system.
[[nodiscard]] std::string PidlToPath(LPCITEMIDLIST list);

// Empty for nil.
[[nodiscard]] UniqueIDList CloneIDList(LPCITEMIDLIST list);

// Tells every program that file associations have changed.
void NotifyAssociationsChanged();

} // namespace tl
