#include "tests/support/PluginTest.h"

namespace tl
{

TEST_CASE_FIXTURE(PluginTest, "the publication's windows are found by their title")
{
    const auto after = [&](const char* action) {
        CHECK(Run(action) == "");
        return Format("main %d, taskbar %d", IsWindowVisible(MainWindow()), IsWindowVisible(ApplicationWindow()));
    };
    CHECK(after("tlHideFromTaskbar") == "main 1, taskbar 0");
    CHECK(after("tlShowOnTaskbar") == "main 1, taskbar 1");
    CHECK(after("tlHidePublication") == "main 0, taskbar 0");
    CHECK(after("tlShowPublication") == "main 1, taskbar 1");
    Variables.erase("PubTitle");
    CHECK(after("tlHidePublication") == "main 1, taskbar 1");
}

TEST_CASE_FIXTURE(PluginTest, "hiding the cursor counts")
{
    const int start = ShowCursor(true);
    for (const char* action : {"tlHideCursor", "tlHideCursor", "tlHideCursor", "tlShowCursor"})
        CHECK(Utility().Exec(FindAction(action).Row.Number, nullptr));
    CHECK(ShowCursor(true) == start - 1);
}

TEST_CASE_FIXTURE(PluginTest, "a menu item is aligned and keeps its whole caption")
{
    const HMENU menu = GetMenu(MainWindow());
    const std::string caption(60, 'c');
    ModifyMenuA(menu, 2, MF_BYPOSITION | MF_STRING, 3, caption.c_str());
    const auto isRight = [&] {
        char text[100];
        MENUITEMINFOA item{
            .cbSize = sizeof item, .fMask = MIIM_FTYPE | MIIM_STRING, .dwTypeData = text, .cch = sizeof text};
        GetMenuItemInfoA(menu, 2, true, &item);
        CHECK(text == caption);
        return (item.fType & MFT_RIGHTJUSTIFY) != 0;
    };
    CHECK(Run("tlMenuAlignToRight", {2}) == "R=True");
    CHECK(isRight());
    CHECK(Run("tlMenuAlignToLeft", {2}) == "R=True");
    CHECK_FALSE(isRight());

    CHECK(Run("tlMenuAlignToRight", {"2 "}) == InvalidArguments("tlMenuAlignToRight"));
    CHECK(Run("tlMenuAlignToRight", {99}) == SystemFailure(ERROR_MENU_ITEM_NOT_FOUND));
    SetMenu(MainWindow(), nullptr);
    CHECK(Run("tlMenuAlignToLeft", {0}) == "R=False (false)");
}

TEST_CASE_FIXTURE(PluginTest, "a menu item that shows a bitmap is aligned and keeps it")
{
    const HMENU menu = GetMenu(MainWindow());
    const UniqueGdiObject<HBITMAP> bitmap(CreateBitmap(16, 16, 1, 1, nullptr));
    ModifyMenuA(menu, 2, MF_BYPOSITION | MF_BITMAP, 3, reinterpret_cast<const char*>(bitmap.Get()));
    for (const auto& [action, side] : {std::pair{"tlMenuAlignToRight", MFT_RIGHTJUSTIFY}, {"tlMenuAlignToLeft", 0}})
    {
        CHECK(Run(action, {2}) == "R=True");
        MENUITEMINFOA item{.cbSize = sizeof item, .fMask = MIIM_TYPE};
        GetMenuItemInfoA(menu, 2, true, &item);
        CHECK(item.fType == (MFT_BITMAP | side));
        CHECK(item.hbmpItem == bitmap.Get());
    }
}

} // namespace tl
