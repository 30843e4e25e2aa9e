#include "bridge/HostText.h"

namespace tl
{

void FreeHostText(char*& text) noexcept
{
    if (text)
        GlobalFree(std::exchange(text, nullptr));
}

void ReturnHostText(char*& slot, std::string_view text) noexcept
{
    FreeHostText(slot);
    slot = static_cast<char*>(GlobalAlloc(GMEM_FIXED, text.size() + 1));
    if (slot)
        slot[text.copy(slot, text.size())] = '\0';
}

} // namespace tl
