#include "utility/network/Ping.h"

#include "bridge/TextRules.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/Modules.h"
#include "utility/Resources.h"
#include "utility/network/Winsock.h"

#include <iphlpapi.h>

// After iphlpapi.h, whose types it uses.
#include <icmpapi.h>

namespace tl
{

namespace
{

[[noreturn]] void ThrowOSError()
{
    const DWORD code = GetLastError();
    if (code == ERROR_SUCCESS)
        throw std::runtime_error("A call to an OS function failed");
    throw std::runtime_error(Format("System Error.  Code: %d.\r\n%s", code, SystemErrorText(code)));
}

// INADDR_NONE when the host is unknown.
IPAddr ResolveHostAddress(ZStringView host)
{
    if (IsBlank(host)) // Winsock would answer with this machine
        return INADDR_NONE;
    if (const IPAddr address = inet_addr(host.c_str()); address != INADDR_NONE)
        return address;
    const hostent* const entry = gethostbyname(host.c_str());
    const char* const first = entry && entry->h_addr_list ? entry->h_addr_list[0] : nullptr;
    return first ? *RecordAt<IPAddr>({first, sizeof(IPAddr)}, 0) : INADDR_NONE;
}

} // namespace

std::int32_t PingHost(ZStringView host, std::int32_t timeout)
{
    const auto winsock = StartWinsock();
    const IPAddr address = ResolveHostAddress(host);
    if (address == INADDR_NONE)
        throw std::runtime_error(Format(LoadText(SUnknownHost), host));
    const Unique<HANDLE, IcmpCloseHandle> icmp(IcmpCreateFile());
    if (!icmp)
        return -1;

    char payload[] = "pingpongpingpongpingpongpingpong";
    constexpr WORD payloadSize = sizeof payload - 1;
    IP_OPTION_INFORMATION options{};
    options.Ttl = 255;
    options.Tos = 1;
    struct
    {
        ICMP_ECHO_REPLY Header;
        char Payload[payloadSize];
    } reply{};
    if (IcmpSendEcho(icmp.Get(), address, payload, payloadSize, &options, &reply, sizeof reply, timeout) == 0)
        ThrowOSError();
    return reply.Header.Status == IP_SUCCESS ? static_cast<std::int32_t>(reply.Header.RoundTripTime) : -1;
}

} // namespace tl
