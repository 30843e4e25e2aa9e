#pragma once

#include <span>
#include <string>
#include <vector>

namespace tl
{

// File lists as a file manager copies and pastes them. Both raise "Cannot open clipboard" while another program
// holds it; any other failure is an ESystemError.

void PutFilesOnClipboard(std::span<const std::string> files);
[[nodiscard]] std::vector<std::string> GetClipboardFiles();

} // namespace tl
