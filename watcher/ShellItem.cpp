#include "watcher/ShellItem.h"

#include "platform/CodePage.h"

#include <shellapi.h>
#include <shlwapi.h>

namespace tl
{

TShellItem::TShellItem(LPCITEMIDLIST list) : idList_(list)
{
    if (!list)
        return;
    relativeIDList_ = ILFindLastID(list);

    const UniqueIDList parentList = CloneIDList(list);
    ILRemoveLastID(parentList.Get());
    ComPtr<IShellFolder> desktop = DesktopFolder();
    const HRESULT bound = desktop->BindToObject(parentList.Get(), nullptr, IID_PPV_ARGS(parentFolder_.Put()));
    if (FAILED(bound) || !parentFolder_)
        parentFolder_ = std::move(desktop);
}

std::string TShellItem::Path() const
{
    STRRET name{};
    name.uType = STRRET_CSTR;
    UniqueTaskMemory<LPWSTR> text;
    if (!idList_ || FAILED(parentFolder_->GetDisplayNameOf(relativeIDList_, SHGDN_FORPARSING, &name)) ||
        FAILED(StrRetToStrW(&name, relativeIDList_, text.Put())) || !text)
        return "";
    return WideToAnsi(text.Get());
}

void TShellItem::Refresh() const
{
    if (!idList_)
        return;
    LPCITEMIDLIST item = relativeIDList_;
    SFGAOF attributes = SFGAO_VALIDATE;
    parentFolder_->GetAttributesOf(0, &item, &attributes);

    SHFILEINFOA information{};
    SHGetFileInfoA(reinterpret_cast<LPCSTR>(idList_), 0, &information, sizeof information,
                   SHGFI_PIDL | SHGFI_DISPLAYNAME | SHGFI_SYSICONINDEX);
}

} // namespace tl
