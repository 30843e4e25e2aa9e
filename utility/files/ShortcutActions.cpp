#include "platform/CodePage.h"
#include "platform/Files.h"
#include "platform/FloatingPoint.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/ShellNamespace.h"
#include "utility/Actions.h"
#include "utility/common/NamedValues.h"

#include <commctrl.h>

namespace tl
{

namespace
{

struct TShortcutInfo
{
    WORD HotKey = 0;
    int IconIndex = 0;
    int ShowCommand = 0;
    std::string Path;
    std::string IconLocation;
    std::string Arguments;
    std::string Description;
    std::string WorkingDirectory;
};

constexpr NamedValue ShowCommands[] = {
    {"SW_SHOWNORMAL", SW_SHOWNORMAL},
    {"SW_SHOWMAXIMIZED", SW_SHOWMAXIMIZED},
    {"SW_SHOWMINNOACTIVE", SW_SHOWMINNOACTIVE},
};

constexpr NamedValue Modifiers[] = {
    {"SHIFT+", HOTKEYF_SHIFT},
    {"CTRL+", HOTKEYF_CONTROL},
    {"ALT+", HOTKEYF_ALT},
    {"Extended+", HOTKEYF_EXT},
};

constexpr NamedValue KeyNames[] = {
    {"BkSp", VK_BACK},  {"Tab", VK_TAB},     {"Enter", VK_RETURN}, {"Esc", VK_ESCAPE}, {"Space", VK_SPACE},
    {"PgUp", VK_PRIOR}, {"PgDn", VK_NEXT},   {"End", VK_END},      {"Home", VK_HOME},  {"Left", VK_LEFT},
    {"Up", VK_UP},      {"Right", VK_RIGHT}, {"Down", VK_DOWN},    {"Ins", VK_INSERT}, {"Del", VK_DELETE},
};

std::string KeyToText(BYTE key)
{
    if (const auto name = NameOf(key, KeyNames))
        return std::string(*name);
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'))
        return {static_cast<char>(key)};
    if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9)
        return ToDecimal(key - VK_NUMPAD0);
    if (key >= VK_F1 && key <= VK_F24)
        return 'F' + ToDecimal(key - VK_F1 + 1);

    char name[256] = "";
    if (const UINT scanCode = key == 0 ? 0 : MapVirtualKeyA(key, MAPVK_VK_TO_VSC))
        GetKeyNameTextA(scanCode << 16, name, sizeof name);
    return name;
}

std::string HotKeyToText(WORD hotKey)
{
    std::string text;
    for (const auto& [name, flag] : Modifiers)
        text += HIBYTE(hotKey) & flag ? name : "";
    return text + KeyToText(LOBYTE(hotKey));
}

std::string ShowCmdToText(int showCommand)
{
    return std::string(NameOf(showCommand, ShowCommands).value_or("SW_UNKNOW"));
}

void WriteShortcut(ZStringView linkFile, ZStringView target, ZStringView arguments, ZStringView description)
{
    RequireWithinMaxPath(linkFile);
    const MaskFloatingPointTraps masked;
    ComPtr<IShellLinkA> link;
    const HRESULT created = CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER,
                                             IID_PPV_ARGS(link.Put()));
    if (FAILED(created))
        throw std::runtime_error(Format("%s, ClassID: %s", DescribeError(created), GuidToText(CLSID_ShellLink)));

    link->SetArguments(arguments.c_str());
    link->SetDescription(description.c_str());
    link->SetShowCmd(SW_SHOWNORMAL);
    link->SetPath(target.c_str());
    link->SetWorkingDirectory(std::string(WithoutTrailingBackslash(FolderPart(target))).c_str());
    CheckHResult(QueryInterface<IPersistFile>(link.Get())->Save(AnsiToWide(linkFile).c_str(), false));
}

// A link may hold its target's path in the code page only, narrowed by whoever wrote it. Its item list has the true
// name. Nothing when the code page can hold that name.
std::optional<std::string> TargetOutsideCodePage(IShellLinkW& link)
{
    UniqueIDList list;
    link.GetIDList(list.Put());
    std::string path = PidlToPath(list.Get());
    return path.find('?') != path.npos ? std::optional(std::move(path)) : std::nullopt;
}

TShortcutInfo ReadShortcut(std::string_view linkFile)
{
    const MaskFloatingPointTraps masked;
    ComPtr<IShellLinkW> link;
    CheckHResult(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(link.Put())));
    CheckHResult(QueryInterface<IPersistFile>(link.Get())->Load(AnsiToWide(linkFile).c_str(), STGM_READ));

    // The link cuts a text that does not fit without saying so; none is longer than a command line.
    std::wstring buffer(UNICODE_STRING_MAX_CHARS, L'\0');
    const auto read = [&](auto getter, auto... more) {
        buffer[0] = L'\0';
        (link.Get()->*getter)(buffer.data(), buffer.size(), more...);
        return WideToAnsi(buffer.c_str());
    };

    TShortcutInfo info;
    link->GetHotkey(&info.HotKey);
    link->GetShowCmd(&info.ShowCommand);
    info.Arguments = read(&IShellLinkW::GetArguments);
    info.Description = read(&IShellLinkW::GetDescription);
    info.Path = TargetOutsideCodePage(*link.Get()).value_or(read(&IShellLinkW::GetPath, nullptr, SLGP_UNCPRIORITY));
    info.WorkingDirectory = read(&IShellLinkW::GetWorkingDirectory);
    info.IconLocation = read(&IShellLinkW::GetIconLocation, &info.IconIndex);
    return info;
}

} // namespace

bool AddShortcutActionExec(const Action& action, Text folder, Text target, Text arguments, Text name, Text description,
                           Variable result)
{
    if (!DirectoryExists(folder) || !PathExists(target))
        return action.FailWithInvalidArguments(result);
    const std::string linkFile = Concat(WithTrailingBackslash(folder), name, ".lnk");
    return ConcludeAttempt<ESystemError>(result, [&] { WriteShortcut(linkFile, target, arguments, description); });
}

bool GetShortcutActionExec(const Action& action, Text linkFile, Variable list)
{
    if (!FileExists(linkFile))
        return action.FailWithInvalidArguments(list);
    return Attempt<ESystemError>(list, [&] {
        const TShortcutInfo info = ReadShortcut(linkFile);
        list.SetList(std::array{info.Path, info.Arguments, info.WorkingDirectory, info.Description, info.IconLocation,
                                ToDecimal(info.IconIndex), ShowCmdToText(info.ShowCommand), HotKeyToText(info.HotKey)});
    });
}

} // namespace tl
