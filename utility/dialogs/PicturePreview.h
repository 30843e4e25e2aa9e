#pragma once

#include "platform/Bitmap.h"

#include <commdlg.h>

#include <optional>

namespace tl
{

// The pane beside the file list of a picture dialog, in the new style or the old.
class PicturePreview
{
public:
    // Sets the dialog's hook and template. This object must outlive the dialog.
    void AttachTo(OPENFILENAMEW& dialog);

    bool HandleMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

private:
    void Show(HWND dialog, const std::wstring& path);

    bool oldStyle_ = false;
    std::optional<Bitmap> picture_;
};

} // namespace tl
