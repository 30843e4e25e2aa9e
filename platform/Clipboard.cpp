#include "platform/Clipboard.h"

#include "platform/CodePage.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/ShellLists.h"
#include "platform/Window.h"

#include <shellapi.h>
#include <shlobj.h>

namespace tl
{

namespace
{

// The clipboard takes data only from someone who has opened it through a window.
class OpenedClipboard final : Window
{
public:
    OpenedClipboard()
    {
        Create({.ClassName = "TClipboardOwner", .Parent = HWND_MESSAGE});
        if (!OpenClipboard(Handle()))
            throw std::runtime_error("Cannot open clipboard");
    }

    ~OpenedClipboard() { CloseClipboard(); }
};

} // namespace

void PutFilesOnClipboard(std::span<const std::string> files)
{
    DROPFILES header{};
    header.pFiles = sizeof header;
    const std::string content = Concat(BytesOf(header), ZeroSeparatedList(files));

    UniqueGlobal block(CheckWin32(GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_DDESHARE, content.size())));
    content.copy(static_cast<char*>(CheckWin32(GlobalLock(block.Get()))), content.size());
    GlobalUnlock(block.Get());

    const OpenedClipboard clipboard;
    CheckWin32(EmptyClipboard());
    CheckWin32(SetClipboardData(CF_HDROP, block.Get()));
    block.Detach(); // the clipboard's now
}

std::vector<std::string> GetClipboardFiles()
{
    std::vector<std::string> files;
    if (!IsClipboardFormatAvailable(CF_HDROP))
        return files;

    const OpenedClipboard clipboard;
    const auto drop = static_cast<HDROP>(GetClipboardData(CF_HDROP));
    const UINT count = drop ? DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0) : 0;
    for (UINT index = 0; index < count; ++index)
    {
        std::wstring name(DragQueryFileW(drop, index, nullptr, 0), L'\0');
        DragQueryFileW(drop, index, name.data(), name.size() + 1);
        files.push_back(WideToAnsi(name.c_str()));
    }
    return files;
}

} // namespace tl
