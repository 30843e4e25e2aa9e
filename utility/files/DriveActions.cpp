#include "platform/Format.h"
#include "utility/Actions.h"
#include "utility/common/NamedValues.h"
#include "utility/files/DriveInformation.h"

namespace tl
{

namespace
{

constexpr NamedValue DriveTypes[] = {
    {"DRIVE_UNKNOWN", DRIVE_UNKNOWN}, {"DRIVE_NO_ROOT_DIR", DRIVE_NO_ROOT_DIR}, {"DRIVE_REMOVABLE", DRIVE_REMOVABLE},
    {"DRIVE_FIXED", DRIVE_FIXED},     {"DRIVE_REMOTE", DRIVE_REMOTE},           {"DRIVE_CDROM", DRIVE_CDROM},
    {"DRIVE_RAMDISK", DRIVE_RAMDISK},
};

std::string DriveTypeToStr(UINT type)
{
    return std::string(NameOf(type, DriveTypes).value_or(""));
}

// Only the types that an existing drive can have.
std::optional<UINT> StrToDriveType(std::string_view name)
{
    const auto type = ValueNamed(name, DriveTypes);
    return type == DRIVE_NO_ROOT_DIR ? std::nullopt : type;
}

std::string RootOf(char letter)
{
    return {letter, ':', '\\'};
}

// "C", "C:" or "C:\".
std::optional<char> ParseDriveLetter(std::string_view text)
{
    std::string letter(Trim(text));
    std::erase_if(letter, [](char character) { return character == ':' || character == '\\'; });
    return letter.size() == 1 ? std::optional(letter[0]) : std::nullopt;
}

bool WriteStorageText(const Action& action, Text drive, Variable result, std::string DriveStorageInfo::*text)
{
    const auto letter = ParseDriveLetter(drive);
    if (!letter)
        return action.FailWithInvalidArguments(result);
    return Attempt<ESystemError>(result, [&] { result.Set(std::string(Trim(GetDriveStorageInfo(*letter).*text))); });
}

// As the calling user sees it, quota included.
struct DriveSpace
{
    std::uint64_t Free;
    std::uint64_t Used;
    std::uint64_t Total;
};

bool WriteSpace(const Action& action, Text letter, Variable result, std::uint64_t DriveSpace::*figure)
{
    if (Trim(letter).size() != 1)
        return action.FailWithInvalidArguments(result);

    ULARGE_INTEGER free, total;
    if (!GetDiskFreeSpaceExA(Concat(UpperAscii(letter), ":\\").c_str(), &free, &total, nullptr))
        return FailWithLastError(result);
    result.SetNumber(DriveSpace{free.QuadPart, total.QuadPart - free.QuadPart, total.QuadPart}.*figure);
    return true;
}

} // namespace

bool DriveTypeActionExec(const Action& action, Text drive, Variable result)
{
    const auto letter = ParseDriveLetter(drive);
    if (!letter)
        return action.FailWithInvalidArguments(result);
    result.Set(DriveTypeToStr(GetDriveTypeA(RootOf(*letter).c_str())));
    return true;
}

bool SystemDrivesActionExec(const Action& action, Text typeName, Variable list, Variable highestIndex)
{
    const auto wanted = StrToDriveType(typeName);
    if (!wanted && typeName != "DRIVE_ALL")
        return action.FailWithInvalidArguments();

    TArrayStrings roots;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
    {
        const UINT type = GetDriveTypeA(RootOf(letter).c_str());
        if (wanted ? type == *wanted : type != DRIVE_NO_ROOT_DIR)
            roots.push_back(RootOf(letter));
    }
    list.SetList(roots);
    if (!roots.empty())
        highestIndex.SetNumber(roots.size() - 1);
    return true;
}

bool DriveProductIdActionExec(const Action& action, Text drive, Variable result)
{
    return WriteStorageText(action, drive, result, &DriveStorageInfo::ProductId);
}

bool DriveVendorIdActionExec(const Action& action, Text drive, Variable result)
{
    return WriteStorageText(action, drive, result, &DriveStorageInfo::VendorId);
}

bool DriveSerialNumberActionExec(const Action& action, Text drive, Variable result)
{
    return WriteStorageText(action, drive, result, &DriveStorageInfo::SerialNumber);
}

bool DriveFreeSpaceActionExec(const Action& action, Text letter, Variable result)
{
    return WriteSpace(action, letter, result, &DriveSpace::Free);
}

bool DriveUsedSpaceActionExec(const Action& action, Text letter, Variable result)
{
    return WriteSpace(action, letter, result, &DriveSpace::Used);
}

bool DriveTotalSpaceActionExec(const Action& action, Text letter, Variable result)
{
    return WriteSpace(action, letter, result, &DriveSpace::Total);
}

} // namespace tl
