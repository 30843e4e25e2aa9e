#pragma once

#include "platform/Handles.h"

#include <string_view>

namespace tl
{

// A text that changes hands between host and plug-in is a fixed global allocation, freed by whoever receives it.

void FreeHostText(char*& text) noexcept;

// Frees what `slot` holds and stores a copy of `text` in it; nil when memory is short.
void ReturnHostText(char*& slot, std::string_view text) noexcept;

inline void ReleaseHostText(char* text) noexcept
{
    FreeHostText(text);
}

using UniqueHostText = Unique<char*, ReleaseHostText>;

} // namespace tl
