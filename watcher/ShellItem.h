#pragma once

#include "platform/ShellNamespace.h"

#include <string>

namespace tl
{

// One item of the shell's namespace. What the shell does not tell stays empty.
class TShellItem
{
public:
    // The list is absolute, may be nil, and must outlive the item.
    explicit TShellItem(LPCITEMIDLIST list);

    // The full path of a file or folder; for other items, the shell's parsing name.
    [[nodiscard]] std::string Path() const;

    // Has the shell drop what it has cached about the item, as it must when a drive's medium has changed.
    void Refresh() const;

private:
    LPCITEMIDLIST idList_;
    LPCITEMIDLIST relativeIDList_ = nullptr;
    ComPtr<IShellFolder> parentFolder_;
};

} // namespace tl
