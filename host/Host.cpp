#include "host/Host.h"

#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/Messages.h"
#include "platform/Modules.h"

#include <ole2.h>
#include <shlwapi.h>

#include <algorithm>

namespace tl
{

namespace
{

// Invalid operation, division by zero and overflow all trap.
constexpr std::uint16_t HostControlWord = 0x1332;

Host* theHost;

char* NewGlobalText(const std::string& text)
{
    return strcpy(static_cast<char*>(CheckWin32(GlobalAlloc(GMEM_FIXED, text.size() + 1))), text.c_str());
}

std::string TakeGlobalText(char* text)
{
    const UniqueGlobal owner(text);
    return std::string(ZStringView(text));
}

HWND CreateHostWindow(const char* className, DWORD style, int width, int height, HMENU menu)
{
    WNDCLASSA description{};
    description.lpfnWndProc = DefWindowProcA;
    description.hInstance = ThisModule();
    description.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    description.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
    description.lpszClassName = className;
    RegisterClassA(&description); // an earlier host may have done it
    return CheckWin32(
        CreateWindowA(className, Host::Title, style, 100, 100, width, height, nullptr, menu, ThisModule(), nullptr));
}

HMENU CreateMenuBar()
{
    const HMENU menu = CreateMenu();
    for (UINT command = 1; const char* caption : {"&File", "&View", "&Help"})
        AppendMenuA(menu, MF_STRING, command++, caption);
    return menu;
}

void RequireParamCount(std::string_view command, std::size_t wanted, std::size_t given)
{
    if (given != wanted)
        throw std::runtime_error(Format("%s takes %d parameter(s), not %d", command, wanted, given));
}

} // namespace

#define REGISTER_CALLBACK [[gnu::regparm(3), gnu::stdcall]] static

struct Host::Callbacks
{
    static void Guarded(auto work)
    {
        if (const auto failure = FailureOf(work))
            theHost->CallbackErrors.push_back(*failure);
    }

    // The last argument pushed, the count, lies nearest the return address.
    REGISTER_CALLBACK void AddAction(int number, const char* name, const char* hint, int paramCount, int highestIndex,
                                     const std::uint8_t* kinds)
    {
        Guarded([&] {
            theHost->OnAddAction(number);
            theHost->Plugins.back().Rows.push_back({number, name, hint, {kinds, kinds + highestIndex + 1}, paramCount});
        });
    }

    REGISTER_CALLBACK void GetVariable(const char* name, char** value)
    {
        Guarded([&] {
            theHost->OnGetVariable(name);
            if (const std::string text = theHost->GetVariable(name); !text.empty())
                *value = NewGlobalText(text);
        });
    }

    REGISTER_CALLBACK void SetVariable(const char* nameText, const char* valueText)
    {
        Guarded([name = ZStringView(nameText), value = ZStringView(valueText)] {
            theHost->OnSetVariable(name, value);
            theHost->SetVariable(name, value);
        });
    }

    REGISTER_CALLBACK void PlayLine(const char* line)
    {
        Guarded([&] {
            theHost->OnPlayLine(line);
            theHost->PlayLine(line);
        });
    }

    REGISTER_CALLBACK void GetList(int request, char** reply)
    {
        Guarded([&] {
            theHost->OnListRequest(request);
            std::string names;
            for (const auto& subroutine : theHost->Subroutines)
                names += subroutine.first + '\r';
            if (request == 5 && !names.empty())
                *reply = NewGlobalText(names);
        });
    }

    REGISTER_CALLBACK bool OpenStream(const char* name, IStream** stream)
    {
        theHost->OnOpenStream(name);
        const auto file = theHost->EmbeddedFiles.find(name);
        if (file != theHost->EmbeddedFiles.end())
            *stream = SHCreateMemStream(reinterpret_cast<const BYTE*>(file->second.data()), file->second.size());
        return *stream != nullptr;
    }
};

Host::Host()
{
    if (theHost)
        throw std::logic_error("there is a host already");
    CheckHResult(OleInitialize(nullptr));
    applicationWindow_ = decltype(mainWindow_)(CreateHostWindow("TApplication", WS_POPUP, 0, 0, nullptr));
    mainWindow_ = decltype(mainWindow_)(CreateHostWindow("TWorkform", WS_OVERLAPPEDWINDOW, 400, 300, CreateMenuBar()));
    ShowWindow(ApplicationWindow(), SW_SHOWNOACTIVATE);
    ShowWindow(MainWindow(), SW_SHOW);
    PumpMessages();

    Variables["PubTitle"] = Title;
    SetControlWord(HostControlWord);
    theHost = this;
}

Host::~Host()
{
    UnloadAll();
    OleUninitialize();
    theHost = nullptr;
}

Plugin& Host::Load(ZStringView path)
{
    const auto address = [](auto* callback) { return reinterpret_cast<const void*>(callback); };
    Plugin& plugin = Plugins.emplace_back(path);

    char *name = nullptr, *author = nullptr, *hint = nullptr;
    plugin.Call("nbInitPlugIn", MainWindow(), &name, &author, &hint);
    plugin.Name = TakeGlobalText(name);
    plugin.Author = TakeGlobalText(author);
    plugin.Hint = TakeGlobalText(hint);

    plugin.Call("nbRegisterPlugIn", address(Callbacks::AddAction), nullptr, address(Callbacks::GetVariable),
                address(Callbacks::SetVariable));
    plugin.Call("nbRegisterScriptProcessor", address(Callbacks::PlayLine));
    plugin.Call("nbRegisterInterfaceAccess", address(Callbacks::GetList));
    plugin.Call("nbRegisterStreamAccess", address(Callbacks::OpenStream));
    return plugin;
}

void Host::UnloadAll()
{
    Plugins.clear();
}

Host::FoundAction Host::FindAction(std::string_view name) const
{
    for (const Plugin& plugin : Plugins)
    {
        const auto row = std::ranges::find(plugin.Rows, name, &Plugin::Row::Name);
        if (row != plugin.Rows.end() && row->Number != 0)
            return {plugin, *row};
    }
    throw std::runtime_error(Format("unknown action \"%s\"", name));
}

bool Host::Exec(std::string_view name, const std::vector<const char*>& params) const
{
    const auto [plugin, row] = FindAction(name);
    RequireParamCount(name, row.ParamCount, params.size());
    return plugin.Exec(row.Number, params.data());
}

void Host::PlayLine(std::string_view text)
{
    const ScriptLine line = ParseScriptLine(text);
    if (line.Command.empty() || PlayOwnCommand(line))
        return;

    const std::vector<std::string> texts = ParamsOf(line);
    std::vector<const char*> params;
    for (const std::string& param : texts)
        params.push_back(param.c_str());
    Exec(line.Command, params);
}

std::vector<std::string> Host::ParamsOf(const ScriptLine& line) const
{
    constexpr std::uint8_t variableKind = 6;
    const Plugin::Row& row = FindAction(line.Command).Row;
    RequireParamCount(line.Command, row.ParamCount, line.Arguments.size());

    std::vector<std::string> params;
    for (const std::string& argument : line.Arguments)
    {
        const bool isVariable = row.Kinds[params.size()] == variableKind;
        params.push_back(isVariable ? ExpandBrackets(argument, std::identity()) : Expand(argument));
    }
    return params;
}

bool Host::PlayOwnCommand(const ScriptLine& line)
{
    const auto is = [&](std::string_view command, std::size_t paramCount) {
        if (line.Command == command)
            RequireParamCount(command, paramCount, line.Arguments.size());
        return line.Command == command;
    };
    const auto variable = [&] { return ExpandBrackets(line.Arguments[0], std::identity()); };

    if (is("ClearVariables", 1))
    {
        Variables.erase(variable());
    }
    else if (is("DefineVar", 5))
    {
        Variables[variable()] = Expand(line.Arguments[4]);
    }
    else if (is("SaveVariables", 1))
    {
        SaveVariables(Expand(line.Arguments[0]));
    }
    else if (is("GoSub", 1))
    {
        const std::string name = Expand(line.Arguments[0]);
        if (!Subroutines.contains(name))
            throw std::runtime_error(Format("unknown subroutine \"%s\"", name));
        Subroutines.at(name)();
    }
    else
    {
        return false;
    }
    return true;
}

void Host::SetVariable(ZStringView name, ZStringView value)
{
    Variables[std::string(name)] = value;
}

std::string Host::GetVariable(ZStringView name) const
{
    const auto variable = Variables.find(name);
    return variable == Variables.end() ? "" : variable->second;
}

void Host::RaiseOwnException()
{
    RaiseException(0xE0000001, EXCEPTION_NONCONTINUABLE, 0, nullptr);
    std::abort();
}

std::string Host::Expand(std::string_view text) const
{
    return ExpandBrackets(text, [this](const std::string& name) { return GetVariable(name); });
}

void Host::SaveVariables(ZStringView path) const
{
    std::string content;
    for (const auto& [name, value] : Variables)
    {
        content += name + '=';
        for (const char byte : value)
            content += byte == '\r' ? "[#13]" : byte == '\n' ? "[#10]" : std::string(1, byte);
        content += "\r\n";
    }
    WriteWholeFile(path, content);
}

} // namespace tl
