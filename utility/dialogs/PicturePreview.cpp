#include "utility/dialogs/PicturePreview.h"

#include "platform/Buffers.h"
#include "platform/Modules.h"
#include "platform/Pictures.h"
#include "platform/Window.h"
#include "utility/Resources.h"
#include "utility/dialogs/DialogHook.h"

#include <dlgs.h>

namespace tl
{

namespace
{

// For the old style a template would replace the whole dialog, so the dialog is widened by hand.
void AddPaneToOldDialog(HWND dialog)
{
    RECT units{0, 0, PreviewPaneWidth, PreviewPaneMargin};
    MapDialogRect(dialog, &units);
    const int width = units.right;
    const int margin = units.bottom;

    RECT client, frame;
    GetClientRect(dialog, &client);
    GetWindowRect(dialog, &frame);
    SetWindowPos(dialog, nullptr, 0, 0, Width(frame) + width + margin, Height(frame),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CreateWindowExA(WS_EX_STATICEDGE, "STATIC", "", WS_CHILD | WS_VISIBLE | SS_OWNERDRAW, client.right, margin, width,
                    client.bottom - 2 * margin, dialog, reinterpret_cast<HMENU>(PreviewPane), ThisModule(), nullptr);
}

// A bare name: the old dialog makes the folder that it shows the current one.
std::wstring SelectionOfOldDialog(HWND dialog)
{
    const HWND list = GetDlgItem(dialog, lst1);
    const LRESULT index = SendMessageW(list, LB_GETCARETINDEX, 0, 0);
    const LRESULT length = SendMessageW(list, LB_GETTEXTLEN, index, 0);
    if (length <= 0)
        return L"";
    std::wstring name(length, L'\0');
    SendMessageW(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(name.data()));
    return name.c_str();
}

std::wstring SelectionOfNewDialog(HWND dialog)
{
    const auto path = ReadGrowing<wchar_t>([&](wchar_t* buffer, DWORD size) {
        return std::max<LRESULT>(
            SendMessageW(GetParent(dialog), CDM_GETFILEPATH, size, reinterpret_cast<LPARAM>(buffer)), 0);
    });
    return path ? path->c_str() : L""; // the length counts the zero
}

} // namespace

void PicturePreview::AttachTo(OPENFILENAMEW& dialog)
{
    oldStyle_ = !(dialog.Flags & OFN_EXPLORER);
    dialog.Flags |= OFN_ENABLEHOOK | (oldStyle_ ? 0 : OFN_ENABLETEMPLATE);
    dialog.hInstance = ThisModule();
    dialog.lpTemplateName = MAKEINTRESOURCEW(PreviewTemplate);
    dialog.lpfnHook = DialogHook<OPENFILENAMEW, PicturePreview>;
    dialog.lCustData = reinterpret_cast<LPARAM>(this);
}

bool PicturePreview::HandleMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DRAWITEM && wParam == PreviewPane)
    {
        const auto& item = *reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
        if (picture_)
            BitBlt(item.hDC, 0, 0, item.rcItem.right, item.rcItem.bottom, picture_->Canvas(), 0, 0, SRCCOPY);
        else
            FillRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_WINDOW));
        return true;
    }

    if (oldStyle_ && message == WM_INITDIALOG)
        AddPaneToOldDialog(dialog);
    else if (oldStyle_ && message == WM_COMMAND && wParam == MAKEWPARAM(lst1, LBN_SELCHANGE))
        Show(dialog, SelectionOfOldDialog(dialog));
    else if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == CDN_SELCHANGE)
        Show(dialog, SelectionOfNewDialog(dialog));
    else if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == CDN_FOLDERCHANGE)
        Show(dialog, L"");
    return false;
}

// Decodes once, not at every repaint.
void PicturePreview::Show(HWND dialog, const std::wstring& path)
{
    const HWND pane = GetDlgItem(dialog, PreviewPane);
    RECT area{};
    GetClientRect(pane, &area);
    InvalidateRect(pane, nullptr, false);

    picture_.emplace(area.right, area.bottom);
    FillRect(picture_->Canvas(), &area, GetSysColorBrush(COLOR_WINDOW));
    DrawPictureFile(picture_->Canvas(), area, path);
}

} // namespace tl
