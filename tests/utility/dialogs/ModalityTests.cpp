#include "tests/support/PluginTest.h"
#include "tests/support/User.h"

namespace tl
{

namespace
{

// A publication with two more windows, one of which it has disabled itself.
class ModalityTest : public PluginTest
{
public:
    void ForEachDialog(const std::function<void(const char*, const std::vector<Param>&)>& show)
    {
        const std::vector<Param> file{"", "", "", "", Folder, "", ""};
        const std::pair<const char*, std::vector<Param>> dialogs[] = {
            {"tlFontDialog", {""}},      {"tlColorDialog", {"", "", ""}}, {"tlFolderDialog", {"", Folder, ""}},
            {"tlOpenFileDialog", file},  {"tlSaveFileDialog", file},      {"tlOpenImageDialog", file},
            {"tlSaveImageDialog", file}, {"tlShellAbout", {"", "", ""}},
        };
        for (const auto& [action, params] : dialogs)
        {
            INFO(std::string(action));
            show(action, params);
            CHECK(Enabled() == "main 1, second 1, disabled 0");
            CHECK_FALSE(FindWindowA("#32770", nullptr));
        }
    }

    [[nodiscard]] std::string Enabled() const
    {
        return Format("main %d, second %d, disabled %d", IsWindowEnabled(MainWindow()), IsWindowEnabled(second_.Get()),
                      IsWindowEnabled(disabled_.Get()));
    }

private:
    static HWND NewWindow(DWORD style)
    {
        const HWND window =
            CreateWindowA("TWorkform", "", WS_POPUP | style, 900, 100, 100, 100, nullptr, nullptr, nullptr, nullptr);
        ShowWindow(window, SW_SHOWNOACTIVATE);
        return window;
    }

    Unique<HWND, DestroyWindow> second_{NewWindow(0)};
    Unique<HWND, DestroyWindow> disabled_{NewWindow(WS_DISABLED)};
};

} // namespace

TEST_CASE_FIXTURE(ModalityTest, "a system dialog is modal to every window, and leaves the host its precision")
{
    FAKE(GetActiveWindow, [] { return nullptr; });
    ForEachDialog([&](const char* action, const std::vector<Param>& params) {
        const auto look = [&] {
            CHECK(Enabled() == "main 0, second 0, disabled 0");
            CHECK(GetWindow(Dialog(), GW_OWNER) == MainWindow());
            CHECK(ControlWord() == 0x133F);
        };
        const User user{Dialog, look, ClickButton(IDCANCEL)};
        Run(action, params);
    });
}

TEST_CASE_FIXTURE(ModalityTest, "an exception of the host closes the dialog that it passes through")
{
    ForEachDialog([&](const char* action, const std::vector<Param>& params) {
        const User user{Dialog, [&] { PostRaisingMessage(MainWindow()); }};
        CHECK(Run(action, params) == RaisedByHost());
    });
}

TEST_CASE_FIXTURE(PluginTest, "a dialog still opens when the host's window is gone")
{
    FAKE(GetActiveWindow, [] { return nullptr; });
    DestroyWindow(MainWindow());
    const User user{ClickButton(IDOK)};
    CHECK(Run("tlColorDialog", {"1,2,3", "", ""}) == "R=1,2,3");
}

} // namespace tl
