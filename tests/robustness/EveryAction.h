#pragma once

#include "tests/support/PluginTest.h"

#include <commdlg.h>
#include <powrprof.h>
#include <shellapi.h>
#include <shlobj.h>

#include <algorithm>

namespace tl
{

// Runs through every-action.pub on a desktop where nothing waits for a person, sleeps or logs off.
class EveryAction : public PluginTest
{
public:
    // The texts of one call; an empty optional is nil.
    using Texts = std::vector<std::optional<std::string>>;

    EveryAction()
    {
        Tracing = false;
        Subroutines["Sub"] = [] {};
        MakeFile("script.txt", "GoSub \"Sub\"");
        MakeFile("icon.ico", ReadSourceFile("tests/utility/dialogs/pictures/g.ico"));
        MakeFile("plugin.nbp", ReadWholeFile(BuiltFixture("register.nbp")));
        Run("tlAddShortcut", {Folder, Folder, "", "link", ""});
    }

    void ForEachSample(const std::function<void(const ScriptLine&)>& visit)
    {
        const auto succeed = [](auto...) { return TRUE; };
        FAKE(ExitWindowsEx, succeed);
        FAKE(SetSuspendState, succeed);
        FAKE(IsPwrShutdownAllowed, succeed);
        FAKE(BlockInput, succeed);
        FAKE(ShellAboutA, succeed);
        FAKE(ChooseFontW, succeed);
        FAKE(ChooseColorA, succeed);
        FAKE(GetOpenFileNameW, succeed);
        FAKE(GetSaveFileNameW, succeed);
        FAKE(SHBrowseForFolderA, [](BROWSEINFOA* dialog) { return ILClone(dialog->pidlRoot); });
        FAKE(LoadLibraryA, Failing<HMODULE>(ERROR_MOD_NOT_FOUND)); // the help viewer
        FAKE(Sleep, [](DWORD) {});
        FAKE(mouse_event, [](auto...) {});
        FAKE(SetCursorPos, [](UINT x, UINT y) { return x < 1000 && y < 1000; }); // ends a glide to infinity
        FAKE(WaitMessage, SelectAnArea);
        FAKE(SHFileOperationA, [](SHFILEOPSTRUCTA* operation) {
            operation->fFlags |= FOF_NO_UI;
            return SHFileOperationA(operation);
        });

        std::size_t count = 0;
        for (const std::string& text : LinesOf(ReadSourceFile("tests/robustness/every-action.pub")))
        {
            if (!text.starts_with("tl"))
                continue;
            const ScriptLine line = ParseScriptLine(text);
            INFO(line.Command);
            CHECK(FindAction(line.Command).Row.Number == (count < 187 ? count + 1 : count - 186));
            ++count;
            visit(line);
        }
        CHECK(count == 212);
    }

    // Calls the sample's action after `spoil` has had its way with the texts, in surroundings that are made anew and
    // then cleared away: file.txt, wiped.txt, a hidden window in [Window] and a watcher in [Watcher].
    bool Call(
        const ScriptLine& sample, const std::function<void(Texts&)>& spoil = [](Texts&) {})
    {
        const auto mentions = [&](std::string_view word) {
            return std::ranges::any_of(sample.Arguments,
                                       [&](const auto& text) { return text.find(word) != text.npos; });
        };
        Variables = {{"Folder", Folder}};
        for (const char* name : {"file.txt", "wiped.txt"})
        {
            if (mentions(name))
                WriteWholeFile(name, "one\r\ntwo");
        }
        const Unique<HWND, DestroyWindow> window(
            mentions("[Window]") ? CreateWindowA("TWorkform", "Target", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr,
                                                 nullptr, GetModuleHandleA(nullptr), nullptr)
                                 : nullptr);
        Variables["Window"] = *Param(window.Get()).Text;
        if (mentions("[Watcher]"))
            Run("tlHarkleCreate", {"Watcher"});
        if (sample.Command == "tlIsFileExtensionRegistered" || sample.Command == "tlUnregisterFileExtension")
            Run("tlRegisterFileExtension", {"Sample.Doc", "", "file.txt", ".sample"});

        const std::vector<std::string> sound = ParamsOf(sample);
        Texts texts(sound.begin(), sound.end());
        spoil(texts);
        std::vector<const char*> params;
        for (const auto& text : texts)
            params.push_back(text ? text->c_str() : nullptr);
        const bool result = Exec(sample.Command, params);

        Run("tlHarkleDestroyAll");
        Run("tlBlockInputEx", {"0"});
        PumpMessages();
        CallbackErrors.clear(); // the host's complaints about the nonsense that it was made to play
        return result;
    }

private:
    static BOOL SelectAnArea()
    {
        const HWND form = FindWindowA("TScreenAreaForm", nullptr);
        SetCursorPos(600, 500);
        SendMessageA(form, WM_LBUTTONDOWN, 0, 0);
        SetCursorPos(620, 520);
        SendMessageA(form, WM_MOUSEMOVE, 0, 0);
        UpdateWindow(form);
        SendMessageA(form, WM_KEYUP, VK_RETURN, 0);
        return TRUE;
    }
};

} // namespace tl
