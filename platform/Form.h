#pragma once

#include "platform/Window.h"

#include <functional>

namespace tl
{

// A window that is seen.
class Form : public Window
{
protected:
    // Answers WM_PAINT without flicker: `draw` paints everything off screen, clipped to the rectangle that needs it.
    void Paint(const std::function<void(HDC)>& draw);

    // Shows the window and runs messages until `finished`, with the thread's other windows disabled. Afterwards it
    // is hidden and they have the focus back.
    void ShowModal(const std::function<bool()>& finished);
};

} // namespace tl
