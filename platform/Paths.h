#pragma once

#include "platform/ZStringView.h"

#include <optional>
#include <string>

namespace tl
{

// None of these mistakes the trail byte of a double-byte character for a backslash.

[[nodiscard]] bool EndsWithBackslash(std::string_view path);
[[nodiscard]] std::string WithTrailingBackslash(std::string_view path);

// Keeps the backslash that follows a drive's colon.
[[nodiscard]] std::string_view WithoutTrailingBackslash(std::string_view path);

// The text up to and including the last backslash or colon, and the text after it.
[[nodiscard]] std::string_view FolderPart(std::string_view path);
[[nodiscard]] std::string_view FileNamePart(std::string_view path);

[[nodiscard]] std::optional<std::string> FullPath(std::string_view path);
[[nodiscard]] std::optional<std::wstring> FullPath(const std::wstring& path);

// Raises ESystemError for a path that the shell's fixed buffers would cut.
void RequireWithinMaxPath(std::string_view path);

} // namespace tl
