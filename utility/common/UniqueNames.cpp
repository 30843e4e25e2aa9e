#include "utility/common/UniqueNames.h"

#include "bridge/TextRules.h"
#include "platform/Buffers.h"
#include "platform/Com.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/Paths.h"

namespace tl
{

std::string NewGuidString()
{
    GUID guid;
    CheckHResult(CoCreateGuid(&guid));
    return GuidToText(guid);
}

std::string UniqueTempFilePath(std::string_view extension)
{
    const auto folder =
        CheckWin32(ReadGrowing<wchar_t>([](wchar_t* buffer, DWORD size) { return GetTempPathW(size, buffer); }));
    const std::string path = Concat(FolderPart(WideToAnsi(*folder)), NewGuidString());
    return IsBlank(extension) ? path : Concat(path, '.', extension);
}

TemporaryFile::~TemporaryFile()
{
    DeleteFileA(Path.c_str());
}

} // namespace tl
