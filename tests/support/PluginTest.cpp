#include "tests/support/PluginTest.h"

#include "platform/Modules.h"
#include "platform/Paths.h"

#include <shlobj.h>

#include <filesystem>
#include <set>
#include <sstream>

namespace tl
{

namespace
{

// Wine takes its time to load system libraries, and some of them do not free all that they take.
void KeepSystemLibrariesLoaded(HMODULE plugin)
{
    static std::set<std::string> kept;
    for (const std::string& library : ImportedLibraries(plugin))
    {
        if (kept.insert(library).second)
            LoadLibraryA(library.c_str());
    }
}

// Every Wine process writes its own locale's settings there, so a service that starts meanwhile would hide ours.
void DropRegionalOverrides()
{
    UniqueKey key;
    RegOpenKeyA(HKEY_CURRENT_USER, "Control Panel\\International", key.Put());
    RegDeleteTreeA(key.Get(), nullptr);
}

void ForbidEndingTheDesktop()
{
    FAIL_CHECK("a test reached a call that logs off or suspends");
    ExitProcess(1);
}

} // namespace

PluginTest::PluginTest()
{
    // Tests change the registry, delete files and broadcast.
    REQUIRE_MESSAGE(std::getenv("TL_THROWAWAY_DESKTOP"), "run the tests through scripts/test");
    DropRegionalOverrides();
    std::filesystem::remove_all(Folder);
    CreateDirectoryA(Folder.c_str(), nullptr);
    CheckWin32(SetCurrentDirectoryA(Folder.c_str()));
    Reload();
}

PluginTest::~PluginTest()
{
    for (const std::string& error : CallbackErrors)
        FAIL_CHECK("in a callback: " << error);
    SetCurrentDirectoryA("C:\\");
}

void PluginTest::Reload()
{
    UnloadAll();
    for (const char* name : {"tlUtilR", "tlHarkleR"})
        KeepSystemLibrariesLoaded(Load(BuiltPluginPath(name)).Module());
    for (const char* function : {"ExitWindowsEx", "SetSuspendState"})
        ReplaceImport(Utility().Module(), function, reinterpret_cast<void*>(ForbidEndingTheDesktop));
}

std::string PluginTest::Run(std::string_view action, std::vector<Param> params)
{
    if (std::ssize(params) + 1 == FindAction(action).Row.ParamCount)
        params.emplace_back("R");
    std::vector<const char*> texts;
    for (const Param& param : params)
        texts.push_back(param.Text ? param.Text->c_str() : nullptr);

    // An action may be run from inside another, whose trace goes on afterwards.
    const std::string outer = TakeTrace();
    const bool result = Exec(action, texts);
    const std::string trace = std::exchange(trace_, outer);
    return result ? trace : trace + (trace.empty() ? "(false)" : " (false)");
}

std::string PluginTest::ResultOf(std::string_view action, std::vector<Param> params)
{
    Variables.erase("R");
    const std::string trace = Run(action, std::move(params));
    if (trace.ends_with("(false)") || !Variables.contains("R"))
        FAIL_CHECK(action << " gave no result: " << trace);
    return GetVariable("R");
}

void PluginTest::CheckCases(const std::vector<Case>& cases)
{
    for (const Case& row : cases)
    {
        std::string call = row.Action;
        for (const Param& param : row.Params)
            call += param.Text ? Concat(" \"", *param.Text, '"') : " nil";
        INFO(call);
        CHECK(Run(row.Action, row.Params) == row.Trace);
    }
}

std::string PluginTest::TakeTrace()
{
    return std::exchange(trace_, {});
}

std::string PluginTest::MakeFile(std::string_view name, std::string_view content) const
{
    const std::string path = PathOf(name);
    SHCreateDirectoryExA(nullptr, std::string(FolderPart(path)).c_str(), nullptr);
    WriteWholeFile(path, content);
    return path;
}

void PluginTest::OnSetVariable(ZStringView name, ZStringView value)
{
    if (Tracing)
        Note(Concat(name, '=', value));
}

void PluginTest::OnPlayLine(ZStringView line)
{
    if (Tracing)
        Note(Concat('<', line, '>'));
}

void PluginTest::Note(std::string_view event)
{
    trace_ += Concat(trace_.empty() ? "" : "; ", event);
}

std::string Reported(std::string_view message)
{
    return Format("LastError=%s; R=False (false)", message);
}

std::string Raised(std::string_view message)
{
    return Format("LastError=%s (false)", message);
}

std::string InvalidArguments(std::string_view action)
{
    return Reported(Format("Invalid \"%s\" action arguments", action));
}

std::string MissingFile(std::string_view file)
{
    return Reported(Format("The file \"%s\" not exists", file));
}

std::string SystemFailure(DWORD code)
{
    return Reported(DescribeError(code));
}

std::string RaisedByHost()
{
    return Raised("External exception E0000001");
}

bool IsReported(std::string_view trace)
{
    return trace.starts_with("LastError=") && trace.ends_with("; R=False (false)") && trace != Reported("") &&
           trace != SystemFailure(ERROR_SUCCESS);
}

bool IsRaised(std::string_view trace)
{
    return trace.starts_with("LastError=") && trace.ends_with(" (false)") && trace.find("; R=") == trace.npos &&
           trace != Raised("");
}

void PostRaisingMessage(HWND window)
{
    const WNDPROC raising = [](HWND target, UINT message, WPARAM wParam, LPARAM lParam) CALLBACK {
        if (message == WM_APP)
            Host::RaiseOwnException();
        return DefWindowProcA(target, message, wParam, lParam);
    };
    SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(raising));
    PostMessageA(window, WM_APP, 0, 0);
}

bool WaitUntil(const std::function<bool()>& condition)
{
    for (const DWORD start = GetTickCount(); GetTickCount() - start < 15'000; Sleep(10))
    {
        PumpMessages();
        if (condition())
            return true;
    }
    return false;
}

int TakeQuitCode()
{
    PumpMessages();
    MSG message;
    return PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) ? static_cast<int>(message.wParam) : -1;
}

int ControlWord()
{
    return GetControlWord() & ~0x40;
}

std::string BuiltFixture(std::string_view name)
{
    return Concat(FolderPart(ModulePath(nullptr)), name);
}

std::string ReadSourceFile(std::string_view path)
{
    return ReadWholeFile(Concat(SOURCE_FOLDER, path));
}

std::vector<std::string> LinesOf(std::string_view text)
{
    std::vector<std::string> lines;
    std::istringstream stream{std::string(text)};
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

} // namespace tl
