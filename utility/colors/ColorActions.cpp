#include "platform/DeviceContexts.h"
#include "platform/Window.h"
#include "utility/Actions.h"
#include "utility/colors/ColorTexts.h"

namespace tl
{

namespace
{

COLORREF GetColorUnderCursor()
{
    const WindowDC screen(GetDC(nullptr));
    const POINT cursor = CursorPosition();
    return screen ? GetPixel(screen.Get(), cursor.x, cursor.y) : 0;
}

} // namespace

bool NeoColorToRgbActionExec(const Action&, Text color, Variable result)
{
    result.Set(RgbTextToHex(color));
    return true;
}

bool RgbToNeoColorActionExec(const Action&, Text color, Variable result)
{
    result.Set(HexToRgbText(color));
    return true;
}

bool ColorUnderCursorActionExec(const Action&, Variable result)
{
    result.Set(ColorToRgbText(GetColorUnderCursor()));
    return true;
}

} // namespace tl
