#include "bridge/EmbeddedFiles.h"
#include "platform/Bitmap.h"
#include "platform/Files.h"
#include "platform/Icons.h"
#include "utility/Actions.h"

namespace tl
{

namespace
{

// Failing to get the icon is reported here; failing to write it leaves the action.
bool SaveAssociatedIcon(std::string_view file, ZStringView iconFile, Variable result)
{
    std::string bytes;
    if (!Attempt(result, [&] { bytes = IconToFileBytes(AssociatedIcon(file).Get()); }))
        return false;
    WriteWholeFile(iconFile, bytes);
    return true;
}

// The bitmap has the standard icon size whatever the image's, and is white where the image is transparent.
void IconFileToBitmap(ZStringView source, ZStringView bitmapFile)
{
    const UniqueIcon icon = IconFromFileBytes(LoadEmbeddedOrDiskFile(source).value_or(""));
    const int width = GetSystemMetrics(SM_CXICON);
    const int height = GetSystemMetrics(SM_CYICON);
    const Bitmap bitmap(width, height);
    PatBlt(bitmap.Canvas(), 0, 0, width, height, WHITENESS);
    CheckWin32(DrawIconEx(bitmap.Canvas(), 0, 0, icon.Get(), 0, 0, 0, nullptr, DI_NORMAL));
    bitmap.SaveToFile(bitmapFile);
}

} // namespace

bool GetFileIconActionExec(const Action& action, Text file, Text iconFile, Variable result)
{
    if (!FileExists(file))
        return action.FailWithInvalidArguments(result);
    return SaveAssociatedIcon(file, iconFile, result) && Conclude(true, result);
}

bool IcoFileToBmpActionExec(const Action& action, Text source, Text bitmapFile, Variable result)
{
    if (!IsEmbeddedFileName(source) && !FileExists(source))
        return action.FailWithInvalidArguments(result);
    IconFileToBitmap(source, bitmapFile);
    return Conclude(true, result);
}

} // namespace tl
