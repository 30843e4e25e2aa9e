#pragma once

#include "platform/Errors.h"

#include <windows.h>

namespace tl
{

// The hook procedure of a common dialog whose record holds a `Handler` in lCustData. The handler answers true for
// a message that the dialog must not see.
template <class Record, class Handler>
UINT_PTR CALLBACK DialogHook(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    constexpr const char* property = "tlDialogHandler";
    if (message == WM_INITDIALOG)
        SetPropA(dialog, property, reinterpret_cast<HANDLE>(reinterpret_cast<Record*>(lParam)->lCustData));
    else if (message == WM_DESTROY)
        RemovePropA(dialog, property);

    bool handled = false;
    if (auto* const handler = static_cast<Handler*>(GetPropA(dialog, property)))
        IgnoreFailure([&] { handled = handler->HandleMessage(dialog, message, wParam, lParam); });
    return handled || message == WM_INITDIALOG; // there, true lets the system set the focus
}

} // namespace tl
