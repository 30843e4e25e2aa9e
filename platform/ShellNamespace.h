#pragma once

#include "platform/Com.h"

#include <shlobj.h>

#include <string_view>

namespace tl
{

using UniqueIDList = UniqueTaskMemory<LPITEMIDLIST>;

[[nodiscard]] ComPtr<IShellFolder> DesktopFolder();

// Empty when the shell cannot parse the path.
[[nodiscard]] UniqueIDList PathToPidl(std::string_view path);

// Empty for nil.
[[nodiscard]] UniqueIDList CloneIDList(LPCITEMIDLIST list);

// Tells every program that file associations have changed.
void NotifyAssociationsChanged();

} // namespace tl
