#pragma once

#include "bridge/Globals.h"
#include "platform/Modality.h"

namespace tl
{

// Nil when there is neither: a dialog can do without an owner, but not with one that is gone.
[[nodiscard]] inline HWND ActiveOrHostWindow()
{
    const HWND active = GetActiveWindow();
    return active || !IsWindow(HostWindowHandle) ? active : HostWindowHandle;
}

// Shows the system dialog that `dialog` describes, modal to the whole publication, and gives the answer of `show`.
template <class Record>
auto ShowDialog(auto show, Record& dialog)
{
    decltype(show(&dialog)) answer{};
    dialog.hwndOwner = ActiveOrHostWindow();
    RunSystemDialog(dialog.hwndOwner, [&] { answer = show(&dialog); });
    return answer;
}

} // namespace tl
