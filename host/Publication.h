#pragma once

#include "host/Host.h"

namespace tl
{

// Plays the text of a publication file: one command a line, "." before a comment, and subroutines that run from
// ":Name" to "Return". Window messages run after each line. Raises for a bad line, with its number in the message.
void PlayPublication(Host& host, std::string_view text);

} // namespace tl
