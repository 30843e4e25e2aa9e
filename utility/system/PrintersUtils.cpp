#include "utility/system/PrintersUtils.h"

#include "platform/Automation.h"
#include "platform/CodePage.h"
#include "platform/Format.h"

namespace tl
{

namespace
{

constexpr UINT BroadcastWaitPerWindow = 1000;

Variant ConnectToWmi()
{
    return Variant::CreateObject("WbemScripting.SWbemLocator")
        .Call(L"ConnectServer", {"localhost", "root\\CIMV2", "", ""});
}

TArrayStrings QueryTexts(const char* query, const wchar_t* property, std::size_t limit)
{
    constexpr std::int32_t forwardOnly = 32;
    const Variant services = ConnectToWmi();
    TArrayStrings texts;
    for (const Variant& item : services.Call(L"ExecQuery", {query, "WQL", forwardOnly}).Items(limit))
        texts.push_back(item.Call(property).ToText());
    return texts;
}

std::string EscapeForObjectPath(std::string_view text)
{
    std::string escaped;
    ForEachCharacter(text, [&](std::string_view character) {
        escaped.append(character == "\\" || character == "\"" ? "\\" : "").append(character);
    });
    return escaped;
}

} // namespace

TArrayStrings GetPrintersList()
{
    return QueryTexts("SELECT DeviceID FROM Win32_Printer", L"DeviceID", SIZE_MAX);
}

std::string GetDefaultPrinter()
{
    const TArrayStrings names = QueryTexts("SELECT * FROM Win32_Printer Where Default = True", L"Name", 1);
    return names.empty() ? "" : names.front();
}

DWORD SetDefaultPrinter(std::string_view deviceId)
{
    const Variant services = ConnectToWmi();
    const std::string path = Format("Win32_Printer.DeviceID=\"%s\"", EscapeForObjectPath(deviceId));
    const Variant printer = services.Call(L"Get", {path.c_str()});
    if (printer.IsEmpty())
        return ERROR_INVALID_PRINTER_NAME;
    if (const DWORD code = printer.Call(L"SetDefaultPrinter").ToNumber(); code != ERROR_SUCCESS)
        return code;
    SendMessageTimeoutA(HWND_BROADCAST, WM_WININICHANGE, 0, 0, SMTO_ABORTIFHUNG, BroadcastWaitPerWindow, nullptr);
    return ERROR_SUCCESS;
}

} // namespace tl
