#include "bridge/Help.h"

#include "platform/FloatingPoint.h"
#include "platform/Format.h"
#include "platform/Modules.h"

#include <htmlhelp.h>

namespace tl
{

namespace
{

bool CallHtmlHelp(ZStringView file, UINT command, const void* data = nullptr)
{
    const MaskFloatingPointTraps masked;

    // Never freed: the viewer's windows and threads outlive the call, and may outlive this library.
    static HMODULE viewer = nullptr;
    if (!viewer)
        viewer = LoadSystemLibrary("hhctrl.ocx").Detach();

    const auto htmlHelp = FindExport<decltype(&HtmlHelpA)>(viewer, "HtmlHelpA");
    return htmlHelp && htmlHelp(GetActiveWindow(), file.c_str(), command, reinterpret_cast<DWORD_PTR>(data));
}

} // namespace

bool OpenHelpToc(ZStringView file)
{
    return CallHtmlHelp(file, HH_DISPLAY_TOC);
}

bool OpenHelpIndex(ZStringView file, ZStringView keyword)
{
    return CallHtmlHelp(file, HH_DISPLAY_INDEX, keyword.c_str());
}

bool OpenHelpSearch(ZStringView file)
{
    HH_FTS_QUERY query{};
    query.cbStruct = sizeof query;
    query.iProximity = HH_FTS_DEFAULT_PROXIMITY;
    return CallHtmlHelp(file, HH_DISPLAY_SEARCH, &query);
}

bool OpenHelpTopic(ZStringView file, std::string_view topic)
{
    return CallHtmlHelp(Concat(file, "::\\", topic), HH_DISPLAY_TOPIC);
}

bool OpenHelpContext(ZStringView file, std::int32_t context)
{
    return CallHtmlHelp(file, HH_HELP_CONTEXT, reinterpret_cast<const void*>(context));
}

void CloseHelpFile(ZStringView file)
{
    CallHtmlHelp(file, HH_CLOSE_ALL);
}

} // namespace tl
