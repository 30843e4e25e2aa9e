#include "platform/Format.h"
#include "utility/Actions.h"
#include "utility/network/MacAddresses.h"
#include "utility/network/Ping.h"
#include "utility/network/WakeOnLan.h"

#include <urlmon.h>
#include <wininet.h>

namespace tl
{

namespace
{

// The options hold for the whole process, until they are set again.
void SetUrlOption(DWORD option, const void* value, DWORD size)
{
    SetLastError(ERROR_SUCCESS);
    if (const HRESULT result = UrlMkSetSessionOption(option, const_cast<void*>(value), size, 0); result != S_OK)
        throw ESystemError(LastErrorOr(result));
}

void SetUrlOption(DWORD option, ZStringView text)
{
    SetUrlOption(option, text.c_str(), text.size());
}

void SetInternetUserAgent(Text agent)
{
    SetUrlOption(URLMON_OPTION_USERAGENT, agent);
}

void SetInternetProxy(Text host, Text port, Text bypassList, Text user, Text password)
{
    if (IsBlank(host))
        throw ESystemError(ERROR_INVALID_PARAMETER);

    const std::string server = Concat(host, ':', port);
    const INTERNET_PROXY_INFO proxy{INTERNET_OPEN_TYPE_PROXY, server.c_str(), bypassList.c_str()};
    SetUrlOption(INTERNET_OPTION_PROXY, &proxy, sizeof proxy);
    if (IsBlank(user))
        return;
    SetUrlOption(INTERNET_OPTION_PROXY_USERNAME, user);
    SetUrlOption(INTERNET_OPTION_PROXY_PASSWORD, password);
}

} // namespace

bool IsHostAliveActionExec(const Action& action, Text host, Number timeoutText, Variable result)
{
    const auto timeout = ParseWholeNumber(timeoutText);
    if (!timeout)
        return action.FailWithInvalidArguments();
    Attempt(result, [&] { result.SetNumber(PingHost(host, *timeout)); });
    return true; // also after a failed echo
}

bool WakeOnLanActionExec(const Action& action, Text macAddress, Number portText, Variable result)
{
    const auto port = ParseWholeNumber(portText);
    if (!port)
        return action.FailWithInvalidArguments(result);
    return ConcludeAttempt(result, [&] { TWakeOnLan::WakeUp(macAddress, *port); });
}

bool MacAddressesActionExec(const Action&, Text machine, Variable list, Variable count, Variable result)
{
    const auto adapters = GetMacAddresses(machine);
    count.SetNumber(adapters ? adapters->Addresses.size() : 0);
    if (adapters)
        list.SetList(adapters->Addresses);
    result.Set(adapters ? ToDecimal(adapters->Count) : "False");
    return true;
}

bool SetInternetAgentActionExec(const Action&, Text agent, Variable result)
{
    return ConcludeAttempt<ESystemError>(result, [&] { SetInternetUserAgent(agent); });
}

bool SetInternetProxyActionExec(const Action&, Text host, Text port, Text bypassList, Text user, Text password,
                                Variable result)
{
    return ConcludeAttempt<ESystemError>(result, [&] { SetInternetProxy(host, port, bypassList, user, password); });
}

} // namespace tl
