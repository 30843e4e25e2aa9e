#pragma once

namespace tl
{

// Sets the last error when it fails.
[[nodiscard]] bool EnableProcessPrivilege(const char* name);

} // namespace tl
