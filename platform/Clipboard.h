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

// The shell's form of a file list: a zero byte after each name, and two more at the end.
[[nodiscard]] std::string ZeroSeparatedList(std::span<const std::string> names);

} // namespace tl
