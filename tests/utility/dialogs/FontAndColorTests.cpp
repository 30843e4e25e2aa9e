#include "platform/CodePage.h"
#include "tests/support/PluginTest.h"
#include "tests/support/User.h"

#include <commdlg.h>
#include <dlgs.h>

namespace tl
{

namespace
{

User::Step Choose(int box, UINT how, WPARAM index, const char* item = nullptr)
{
    return [=] {
        const HWND control = GetDlgItem(Dialog(), box);
        if (!control || SendMessageA(control, how, index, reinterpret_cast<LPARAM>(item)) == CB_ERR)
            return false;
        SendMessageA(Dialog(), WM_COMMAND, MAKEWPARAM(box, CBN_SELCHANGE), reinterpret_cast<LPARAM>(control));
        return true;
    };
}

} // namespace

TEST_CASE_FIXTURE(PluginTest, "a font that is confirmed untouched comes back as it went in")
{
    const std::pair<const char*, const char*> cases[] = {
        {"Liberation Sans|12|1,2,3|Strikeout,Underline,ItalicBold",
         "R0=1,2,3; R1=Liberation Sans; R2=12; R3=Bold+Italic+Underline+Strikeout; R4=DEFAULT_CHARSET"},
        {"Liberation Serif|big|0,0,255|Bold|x", "R0=0,0,255; R1=Liberation Serif; R2=10; R3=; R4=DEFAULT_CHARSET"},
    };
    for (const auto& [font, trace] : cases)
    {
        const User user{ClickButton(IDOK)};
        CHECK(Run("tlFontDialog", {font}) == std::string(trace));
    }
}

TEST_CASE_FIXTURE(PluginTest, "an incomplete font text starts on the system's dialog font")
{
    FAKE(ChooseFontW, [](CHOOSEFONTW* dialog) {
        CHECK(WideToAnsi(dialog->lpLogFont->lfFaceName) == "MS Shell Dlg");
        CHECK(dialog->lpLogFont->lfHeight == -11);
        return ChooseFontW(dialog);
    });
    const User user{ClickButton(IDCANCEL)};
    CHECK(Run("tlFontDialog", {"Liberation Serif|20"}) == "R=False");
}

TEST_CASE_FIXTURE(PluginTest, "the colour and the script count once the user picks them")
{
    {
        const User user{Choose(cmb5, CB_SELECTSTRING, -1, "Greek"), ClickButton(IDOK)};
        CHECK(Run("tlFontDialog", {"Liberation Sans|12|1,2,3"}) ==
              "R0=1,2,3; R1=Liberation Sans; R2=12; R3=; R4=GREEK_CHARSET");
    }
    const User user{Choose(cmb1, CB_SELECTSTRING, -1, "Liberation Mono"), Choose(cmb4, CB_SETCURSEL, 1),
                    ClickButton(IDOK)};
    Run("tlFontDialog", {"Liberation Sans|12|1,2,3"});
    CHECK(GetVariable("R0") == "128,0,0");
    CHECK(GetVariable("R1") == "Liberation Mono");
    CHECK(GetVariable("R4") == "ANSI_CHARSET");
}

TEST_CASE_FIXTURE(PluginTest, "the colour dialog and its custom colours")
{
    DWORD flags = 0;
    FAKE(ChooseColorA, [&](CHOOSECOLORA* dialog) {
        flags = dialog->Flags;
        return ChooseColorA(dialog);
    });
    const auto answer = [&](int button, std::vector<Param> params) {
        const User user{ClickButton(button)};
        return Run("tlColorDialog", params);
    };

    Variables["C0"] = "ff";
    std::string expected = "R=10,20,30; C0=0000FF";
    for (int index = 1; index < 16; ++index)
        expected += Format("; C%d=FFFFFFFF", index);
    CHECK(answer(IDOK, {"10,20,30", "cdFullOpen+cdAnyColor cdsolidcolor", "C"}) == expected);
    CHECK(flags == 0x103);
    CHECK(answer(IDOK, {"-1,0,0", "cdPreventFullOpen cdSolidColor", " "}) == "R=0,0,0");
    CHECK(flags == 0x85);
    CHECK(answer(IDCANCEL, {"", "", "C"}) == "R=False");

    Variables["C3"] = "255,0,0";
    CHECK(Run("tlColorDialog", {"", "", "C"}) == Raised("'$255,0,0' is not a valid integer value"));
}

} // namespace tl
