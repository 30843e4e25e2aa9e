#include "bridge/Dialogs.h"
#include "bridge/Variables.h"
#include "platform/Format.h"
#include "utility/Actions.h"
#include "utility/colors/ColorTexts.h"
#include "utility/common/NamedValues.h"

#include <commdlg.h>

namespace tl
{

namespace
{

constexpr NamedValue Options[] = {
    {"cdFullOpen", CC_FULLOPEN},
    {"cdPreventFullOpen", CC_PREVENTFULLOPEN},
    {"cdSolidColor", CC_SOLIDCOLOR},
    {"cdAnyColor", CC_ANYCOLOR},
};

// Between calls they live in a list of variables, in hexadecimal with blue first.
using CustomColors = std::array<COLORREF, 16>;

CustomColors ReadCustomColors(Variable list)
{
    CustomColors colors;
    colors.fill(CLR_INVALID);
    for (std::size_t index = 0; index < colors.size() && !IsBlank(list.Name()); ++index)
    {
        if (const std::string text = GetHostVariable(Concat(list.Name(), ToDecimal(index))); !text.empty())
            colors[index] = HexToInt(text);
    }
    return colors;
}

void WriteCustomColors(Variable list, const CustomColors& colors)
{
    for (std::size_t index = 0; index < colors.size() && !IsBlank(list.Name()); ++index)
        SetHostArrayVariable(index, list.Name(), ToHex(colors[index], 6));
}

} // namespace

bool ColorDialogActionExec(const Action&, Text color, Text options, Variable customList, Variable result)
{
    CustomColors custom = ReadCustomColors(customList);
    const COLORREF initial = RgbTextToColor(color);

    CHOOSECOLORA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.rgbResult = initial == CLR_INVALID ? 0 : initial & 0xFFFFFF;
    dialog.lpCustColors = custom.data();
    dialog.Flags = CC_RGBINIT | FlagsNamedIn(options, Options);
    if (!ShowDialog(ChooseColorA, dialog))
    {
        result.SetBoolean(false);
        return true;
    }
    result.Set(ColorToRgbText(dialog.rgbResult));
    WriteCustomColors(customList, custom);
    return true;
}

} // namespace tl
