#pragma once

#include "bridge/TextRules.h"
#include "platform/ZStringView.h"

#include <initializer_list>

namespace tl
{

// The host runs the line, as it stands, before this returns.
void PlayScriptLine(ZStringView line);

// Plays `command "argument" ...`. No argument can break out of its quotes.
void PlayCommand(std::string_view command, std::initializer_list<std::string_view> arguments);

// The values are the host's request numbers.
enum class PublicationList
{
    Subroutines = 5,
};

// The host is asked anew each time.
[[nodiscard]] TArrayStrings GetPublicationList(PublicationList kind);
[[nodiscard]] TArrayStrings GetSubroutineList();
[[nodiscard]] bool SubroutineExists(std::string_view name);

// False, with nothing played, when the publication lacks the subroutine.
bool CallSubroutine(std::string_view name);

} // namespace tl
