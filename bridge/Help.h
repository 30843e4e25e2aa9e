#pragma once

#include "platform/ZStringView.h"

#include <cstdint>

namespace tl
{

// Compiled HTML Help. Each gives false when no help window opened, as on a system without the viewer.

bool OpenHelpToc(ZStringView file);
bool OpenHelpIndex(ZStringView file, ZStringView keyword);
bool OpenHelpSearch(ZStringView file);
bool OpenHelpTopic(ZStringView file, std::string_view topic);
bool OpenHelpContext(ZStringView file, std::int32_t context);

// Closes every help window of the process, whichever file it shows.
void CloseHelpFile(ZStringView file);

} // namespace tl
