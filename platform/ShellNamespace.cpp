#include "platform/ShellNamespace.h"

#include "platform/CodePage.h"
#include "platform/Errors.h"
#include "platform/ForeignCall.h"

namespace tl
{

ComPtr<IShellFolder> DesktopFolder()
{
    ComPtr<IShellFolder> desktop;
    CheckHResult(SHGetDesktopFolder(desktop.Put()));
    return desktop;
}

UniqueIDList PathToPidl(std::string_view path)
{
    const MaskFloatingPointTraps masked;
    std::wstring name = AnsiToWide(path);
    LPITEMIDLIST list = nullptr;
    const HRESULT result = DesktopFolder()->ParseDisplayName(nullptr, nullptr, name.data(), nullptr, &list, nullptr);
    return UniqueIDList(SUCCEEDED(result) ? list : nullptr);
}

std::string PidlToPath(LPCITEMIDLIST list)
{
    wchar_t path[MAX_PATH + 1];
    return list && CallWithTrapsMasked(SHGetPathFromIDListW, list, path) ? WideToAnsi(path) : "";
}

UniqueIDList CloneIDList(LPCITEMIDLIST list)
{
    UniqueIDList clone(list ? ILClone(list) : nullptr);
    if (list && !clone)
        throw std::bad_alloc();
    return clone;
}

void NotifyAssociationsChanged()
{
    SHChangeNotify(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, nullptr, nullptr);
}

} // namespace tl
