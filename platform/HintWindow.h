#pragma once

#include "platform/Form.h"

#include <string>

namespace tl
{

// A tooltip that is shown and moved by hand. It takes neither the focus nor the mouse.
class HintWindow final : Form
{
public:
    explicit HintWindow(HWND owner);

    // Just below the point, or wherever keeps it on that point's monitor.
    void Show(std::string text, POINT point);

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Draw(HDC dc, RECT& area, UINT format) const;

    std::string text_;
};

} // namespace tl
