#pragma once

#include "host/Host.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/Messages.h"
#include "tests/support/Imports.h"

#include <doctest.h>

#include <ostream>

namespace tl
{

// The fixture of nearly every test: the stand-in host with both built libraries freshly loaded, and an empty
// scratch folder as the current one.
//
// What the plug-ins do is compared as a trace: every variable written and every line played, in order, and
// "(false)" when the action returns false. For instance: LastError=Access denied; R=False (false)
class PluginTest : public Host
{
public:
    // One parameter of a call; nullptr stands for a nil text.
    struct Param
    {
        Param(std::nullptr_t) {}
        Param(const char* text) : Text(text) {}
        Param(std::string text) : Text(std::move(text)) {}
        Param(std::integral auto number) : Text(ToDecimal(number)) {}
        Param(HWND window) : Param(reinterpret_cast<std::uintptr_t>(window)) {}

        std::optional<std::string> Text;
    };

    struct Case
    {
        const char* Action;
        std::vector<Param> Params;
        std::string Trace;
    };

    PluginTest();
    ~PluginTest() override;

    [[nodiscard]] Plugin& Utility() { return Plugins.front(); }
    [[nodiscard]] Plugin& Watcher() { return Plugins.back(); }
    void Reload();

    // Runs an action and gives its trace. When the last parameter is left out, it is the variable R.
    std::string Run(std::string_view action, std::vector<Param> params = {});

    // Runs an action that must return true, and gives what it left in R.
    std::string ResultOf(std::string_view action, std::vector<Param> params = {});

    void CheckCases(const std::vector<Case>& cases);

    // The trace of what has happened since the last one was taken.
    std::string TakeTrace();

    // The full path of a name in the scratch folder.
    [[nodiscard]] std::string PathOf(std::string_view name) const { return Concat(Folder, '\\', name); }

    // Writes a file there, with the folders that lead to it, and gives its full path.
    std::string MakeFile(std::string_view name, std::string_view content = "") const;

    const std::string Folder = "C:\\scratch";
    bool Tracing = true;

protected:
    void OnSetVariable(ZStringView name, ZStringView value) override;
    void OnPlayLine(ZStringView line) override;
    void Note(std::string_view event);

private:
    std::string trace_;
};

// The traces of the standard failures.
[[nodiscard]] std::string Reported(std::string_view message);
[[nodiscard]] std::string Raised(std::string_view message); // the result variable is left alone
[[nodiscard]] std::string InvalidArguments(std::string_view action);
[[nodiscard]] std::string MissingFile(std::string_view file);
[[nodiscard]] std::string SystemFailure(DWORD code);
[[nodiscard]] std::string RaisedByHost(); // after Host::RaiseOwnException

// True for the trace of a failure with some message, whose wording is the system's.
[[nodiscard]] bool IsReported(std::string_view trace);
[[nodiscard]] bool IsRaised(std::string_view trace);

// Has one of the host's windows raise when a message loop next runs, as a handler of the real host may.
void PostRaisingMessage(HWND window);

// Runs messages until `condition` holds; false when it has not within a few seconds.
bool WaitUntil(const std::function<bool()>& condition);

// Takes a waiting WM_QUIT off the queue; -1 when there is none.
int TakeQuitCode();

// The x87 control word without its reserved bit 6, which a real processor reads as 1 and an emulated one as stored.
[[nodiscard]] int ControlWord();

// The path of a program or plug-in built from tests/fixtures.
[[nodiscard]] std::string BuiltFixture(std::string_view name);

// A file of the source tree, by its path from the root.
[[nodiscard]] std::string ReadSourceFile(std::string_view path);
[[nodiscard]] std::vector<std::string> LinesOf(std::string_view text);

} // namespace tl
