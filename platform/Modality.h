#pragma once

#include "platform/ForeignCall.h"

#include <windows.h>

#include <vector>

namespace tl
{

// Notes which of the thread's windows the user can work in, and where the focus is. When it goes, they are enabled
// and the focus is back.
class ModalState
{
public:
    ModalState();
    ModalState(const ModalState&) = delete;
    ~ModalState();

    void DisableWindows(HWND except = nullptr) const;
    void EnableWindows() const;

private:
    HWND active_ = GetActiveWindow();
    HWND focus_ = GetFocus();
    std::vector<HWND> usable_;
};

// Runs `show`, which shows one of the system's dialogs for `owner`, modal to all the thread's windows and with the
// x87 traps masked. An exception that passes through the dialog closes it, and goes on as EExternalException.
void RunSystemDialog(HWND owner, BorrowedCall show);

} // namespace tl
