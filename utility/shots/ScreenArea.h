#pragma once

#include "platform/Bitmap.h"

#include <optional>

namespace tl
{

// Lets the user pick a rectangle on a frozen picture of the desktop.
struct TScreenArea
{
    int LineWidth; // 0 or less hides the lines
    int PenStyle;
    COLORREF TrackingColor; // while the lines follow the cursor
    COLORREF SelectedColor;
    bool CaptureOnMouseUp;

    // Modal. Nothing when the user cancels.
    [[nodiscard]] std::optional<Bitmap> Execute() const;
};

} // namespace tl
