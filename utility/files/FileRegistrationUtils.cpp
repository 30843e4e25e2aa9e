#include "utility/files/FileRegistrationUtils.h"

#include "bridge/TextRules.h"
#include "platform/CodePage.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/ShellNamespace.h"

#include <shlwapi.h>

namespace tl
{

namespace
{

std::string UserClassKey(std::string_view name)
{
    return Concat("Software\\Classes\\", name);
}

UniqueKey OpenKey(HKEY root, ZStringView path, REGSAM access)
{
    HKEY key = nullptr;
    return UniqueKey(RegOpenKeyExA(root, path.c_str(), 0, access, &key) == ERROR_SUCCESS ? key : nullptr);
}

// Creates the key when it is missing. A nil name is the default value.
bool SetRegValue(std::string_view key, const char* name, DWORD type, const void* data, DWORD size)
{
    return SHSetValueA(HKEY_CURRENT_USER, UserClassKey(key).c_str(), name, type, data, size) == ERROR_SUCCESS;
}

bool SetRegString(std::string_view key, const char* name, ZStringView value)
{
    return SetRegValue(key, name, REG_SZ, value.c_str(), value.size() + 1);
}

bool RegisterProgId(const TFileRegistrationHelper& type)
{
    const std::string& key = type.ProgID;
    return SetRegString(key, "FriendlyTypeName", type.FriendlyTypeName) &&
           SetRegString(key, "AppUserModelID", type.ProgID + ".ModelID") &&
           SetRegString(key + "\\DefaultIcon", nullptr, type.ExePath + ",0") &&
           SetRegString(key + "\\CurVer", nullptr, type.ProgID) &&
           SetRegString(key + "\\shell\\Open\\Command", nullptr, '"' + type.ExePath + "\" \"%1\"") &&
           SetRegString(key + "\\shell", nullptr, "Open");
}

std::string OpenWithKey(const TFileRegistrationHelper& type)
{
    return type.Extension + "\\OpenWithProgids";
}

bool RegisterExtension(const TFileRegistrationHelper& type)
{
    return SetRegString(type.Extension, nullptr, type.ProgID) &&
           SetRegValue(OpenWithKey(type), type.ProgID.c_str(), REG_NONE, nullptr, 0);
}

} // namespace

bool TFileRegistrationHelper::Register() const
{
    if (!RegisterProgId(*this) || !RegisterExtension(*this))
        return false;
    NotifyAssociationsChanged();
    return true;
}

// The extension's default value is left alone: it may be another program's by now.
bool TFileRegistrationHelper::Unregister() const
{
    const LSTATUS deleted = SHDeleteKeyA(HKEY_CURRENT_USER, UserClassKey(ProgID).c_str());
    if (deleted != ERROR_SUCCESS && deleted != ERROR_FILE_NOT_FOUND)
        return false;
    const UniqueKey openWith = OpenKey(HKEY_CURRENT_USER, UserClassKey(OpenWithKey(*this)), KEY_SET_VALUE);
    if (!openWith || RegDeleteValueA(openWith.Get(), ProgID.c_str()) != ERROR_SUCCESS)
        return false;
    NotifyAssociationsChanged();
    return true;
}

bool IsProgIdRegistered(ZStringView progId)
{
    return IsUsableKeyName(progId) &&
           (OpenKey(HKEY_CLASSES_ROOT, progId, KEY_READ) || OpenKey(HKEY_CURRENT_USER, UserClassKey(progId), KEY_READ));
}

bool IsUsableKeyName(std::string_view name)
{
    return !IsBlank(name) && !name.starts_with('\\') && !EndsWithBackslash(name) && !EndsInHalfCharacter(name);
}

} // namespace tl
