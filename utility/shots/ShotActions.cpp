#include "utility/Actions.h"
#include "utility/colors/ColorTexts.h"
#include "utility/common/NamedValues.h"
#include "utility/desktop/WindowHandles.h"
#include "utility/shots/ScreenArea.h"
#include "utility/shots/ShotsUtilities.h"

namespace tl
{

namespace
{

int StrToPenStyle(std::string_view name)
{
    static constexpr NamedValue styles[] = {
        {"psDash", PS_DASH}, {"psDot", PS_DOT}, {"psDashDot", PS_DASHDOT}, {"psDashDotDot", PS_DASHDOTDOT}};
    return ValueNamed(name, styles).value_or(PS_SOLID);
}

} // namespace

bool ActiveShotActionExec(const Action&, Text file, Variable result)
{
    return ConcludeAttempt<ESystemError>(result, [&] { SaveForegroundWindowShot(file); });
}

bool HandleShotActionExec(const Action& action, Text file, Number handle, Variable result)
{
    const auto window = ParseWindowHandle(handle);
    if (!window)
        return action.FailWithInvalidArguments(result);
    return ConcludeAttempt<ESystemError>(result, [&] { SaveWindowShot(*window, file); });
}

bool ScreenShotActionExec(const Action&, Text file, Variable result)
{
    return ConcludeAttempt<ESystemError>(result, [&] { SaveDesktopShot(file); });
}

bool ScreenAreaShotActionExec(const Action& action, Number lineWidthText, Text penStyle, Text trackingColor,
                              Text selectedColor, Text file, Text captureOnMouseUp, Variable result)
{
    const auto lineWidth = ParseWholeNumber(lineWidthText);
    if (!lineWidth)
        return action.FailWithInvalidArguments(result);

    const TScreenArea area{
        .LineWidth = *lineWidth,
        .PenStyle = StrToPenStyle(penStyle),
        .TrackingColor = IsBlank(trackingColor) ? RGB(255, 0, 0) : RgbTextToColor(trackingColor),
        .SelectedColor = IsBlank(selectedColor) ? RGB(0, 255, 0) : RgbTextToColor(selectedColor),
        .CaptureOnMouseUp = TextToBoolean(captureOnMouseUp),
    };
    const std::optional<Bitmap> shot = area.Execute();
    if (shot)
        shot->SaveToFile(file);
    result.Set(shot ? "True" : "Cancel");
    return true;
}

} // namespace tl
