#pragma once

#include "platform/ZStringView.h"

#include <optional>
#include <string>

namespace tl
{

// True for the name of a file that the host keeps inside the publication.
[[nodiscard]] bool IsEmbeddedFileName(std::string_view fileName);

// Nothing when the host does not deliver the file. A stream that fails raises.
[[nodiscard]] std::optional<std::string> LoadEmbeddedFile(ZStringView fileName);

// The bytes of an embedded file or a disk file, as the name says; nothing when there is no such file.
[[nodiscard]] std::optional<std::string> LoadEmbeddedOrDiskFile(ZStringView fileName);

} // namespace tl
