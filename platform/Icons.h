#pragma once

#include "platform/Handles.h"

#include <string>
#include <string_view>

namespace tl
{

// A program's own icon, or that of the program that opens the file. Raises when there is none, or it is damaged.
[[nodiscard]] UniqueIcon AssociatedIcon(std::string_view path);

// An icon file with this one image.
[[nodiscard]] std::string IconToFileBytes(HICON icon);

// The image of an icon file that best fits the standard icon size, at its own size. Raises for a damaged file.
[[nodiscard]] UniqueIcon IconFromFileBytes(std::string_view bytes);

} // namespace tl
