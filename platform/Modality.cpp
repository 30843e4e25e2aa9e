#include "platform/Modality.h"

#include "platform/Errors.h"

#include <algorithm>

namespace tl
{

namespace
{

std::vector<HWND> WindowsOfThread(bool (*wanted)(HWND))
{
    std::vector<HWND> windows;
    const WNDENUMPROC collect = [](HWND window, LPARAM list) CALLBACK -> BOOL {
        return IgnoreFailure([&] { reinterpret_cast<std::vector<HWND>*>(list)->push_back(window); });
    };
    EnumThreadWindows(GetCurrentThreadId(), collect, reinterpret_cast<LPARAM>(&windows));
    std::erase_if(windows, [=](HWND window) { return !wanted(window); });
    return windows;
}

bool IsUsable(HWND window)
{
    return IsWindowVisible(window) && IsWindowEnabled(window);
}

bool IsDialog(HWND window)
{
    return MAKEINTATOM(GetClassWord(window, GCW_ATOM)) == WC_DIALOG;
}

} // namespace

ModalState::ModalState() : usable_(WindowsOfThread(IsUsable)) {}

ModalState::~ModalState()
{
    EnableWindows();
    if (IsWindow(active_))
        SetActiveWindow(active_);
    if (IsWindow(focus_))
        SetFocus(focus_);
}

void ModalState::DisableWindows(HWND except) const
{
    for (const HWND window : usable_)
    {
        if (window != except)
            EnableWindow(window, false);
    }
}

void ModalState::EnableWindows() const
{
    for (const HWND window : usable_)
        EnableWindow(window, true);
}

void RunSystemDialog(HWND owner, BorrowedCall show)
{
    // The owner is left to the dialog, which enables it just before it goes: else another program would be activated.
    const ModalState modal;
    modal.DisableWindows(owner);

    // Without its loop the dialog would stay on the screen, working on data that is gone.
    const auto closeDialog = [&, ownerWasEnabled = IsWindowEnabled(owner), earlier = WindowsOfThread(IsDialog)] {
        EnableWindow(owner, ownerWasEnabled);
        for (const HWND dialog : WindowsOfThread(IsDialog))
        {
            if (std::ranges::count(earlier, dialog) == 0)
                DestroyWindow(dialog);
        }
    };
    const BorrowedCall rescue(closeDialog);
    const MaskFloatingPointTraps masked;
    GuardForeignCall(show, &rescue);
}

} // namespace tl
