#include "bridge/Dialogs.h"
#include "platform/Buffers.h"
#include "platform/CodePage.h"
#include "platform/Format.h"
#include "utility/Actions.h"
#include "utility/colors/ColorTexts.h"
#include "utility/dialogs/DialogHook.h"
#include "utility/dialogs/FontTexts.h"

#include <commdlg.h>
#include <dlgs.h>

namespace tl
{

namespace
{

// The dialog answers with a colour from its short list and with a definite character set, even when the user touched
// neither. Only watching the two boxes tells.
struct UserChanges
{
    bool Color = false;
    bool Script = false;

    bool HandleMessage(HWND, UINT message, WPARAM wParam, LPARAM)
    {
        if (message == WM_COMMAND && HIWORD(wParam) == CBN_SELCHANGE)
        {
            Color |= LOWORD(wParam) == cmb4;
            Script |= LOWORD(wParam) == cmb5;
        }
        return false;
    }
};

std::optional<Font> ChooseFontFrom(const Font& initial)
{
    Font chosen = initial;
    UserChanges changes;
    CHOOSEFONTW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.lpLogFont = &chosen.Shape;
    dialog.rgbColors = initial.Color & 0xFFFFFF;
    dialog.Flags = CF_SCREENFONTS | CF_EFFECTS | CF_INITTOLOGFONTSTRUCT | CF_ENABLEHOOK;
    dialog.lpfnHook = DialogHook<CHOOSEFONTW, UserChanges>;
    dialog.lCustData = reinterpret_cast<LPARAM>(&changes);
    if (!ShowDialog(ChooseFontW, dialog))
        return std::nullopt;

    if (changes.Color)
        chosen.Color = dialog.rgbColors;
    if (!changes.Script &&
        EqualByLocaleIgnoringCase(FieldText(chosen.Shape.lfFaceName), FieldText(initial.Shape.lfFaceName)))
        chosen.Shape.lfCharSet = initial.Shape.lfCharSet;
    return chosen;
}

} // namespace

bool FontDialogActionExec(const Action&, Text fontText, Variable result)
{
    const auto font = ChooseFontFrom(TextToFont(fontText));
    if (!font)
    {
        result.SetBoolean(false);
        return true;
    }
    const LOGFONTW& shape = font->Shape;
    result.SetList(std::array{ColorToRgbText(font->Color), FieldText(shape.lfFaceName), ToDecimal(PointSize(shape)),
                              FontStyleToText(shape), CharsetToText(shape.lfCharSet)});
    return true;
}

} // namespace tl
