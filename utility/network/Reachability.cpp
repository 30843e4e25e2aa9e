#include "utility/network/Reachability.h"

#include "bridge/TextRules.h"
#include "bridge/WholeNumbers.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/Modules.h"
#include "utility/Resources.h"

#include <winsock2.h>

#include <iphlpapi.h>

// After iphlpapi.h, whose types it uses.
#include <icmpapi.h>

namespace tl
{

namespace
{

[[nodiscard]] auto StartWinsock()
{
    WSADATA data;
    if (WSAStartup(MAKEWORD(2, 0), &data) != 0)
        throw std::runtime_error(LoadText(SWinSockStartupError));
    return ScopeExit([] { WSACleanup(); });
}

[[noreturn]] void ThrowOSError()
{
    const DWORD code = GetLastError();
    if (code == ERROR_SUCCESS)
        throw std::runtime_error("A call to an OS function failed");
    throw std::runtime_error(Format("System Error.  Code: %d.\r\n%s", code, SystemErrorText(code)));
}

void CheckSocket(bool succeeded)
{
    if (const int code = WSAGetLastError(); !succeeded)
        throw std::runtime_error(Format("Socket Error # %d\r\n%s", code, SystemErrorText(code)));
}

// INADDR_NONE when the host is unknown.
IPAddr ResolveHostAddress(ZStringView host)
{
    if (const IPAddr address = inet_addr(host.c_str()); address != INADDR_NONE)
        return address;
    const hostent* const entry = gethostbyname(host.c_str());
    const char* const first = entry && entry->h_addr_list ? entry->h_addr_list[0] : nullptr;
    return first ? *RecordAt<IPAddr>({first, sizeof(IPAddr)}, 0) : INADDR_NONE;
}

std::optional<std::string> ParseMacAddress(std::string_view text)
{
    if (text.size() != 17)
        return std::nullopt;
    std::string address;
    for (std::size_t position = 0; position < text.size(); position += 3)
    {
        const auto byte = ParseHexDigits(text.substr(position, 2));
        if (!byte)
            return std::nullopt;
        address += static_cast<char>(*byte);
    }
    return address;
}

void Broadcast(std::string_view datagram, std::uint16_t port)
{
    const auto winsock = StartWinsock();
    const Unique<SOCKET, closesocket> udp(socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP));
    CheckSocket(static_cast<bool>(udp));

    const BOOL allowed = true;
    CheckSocket(setsockopt(udp.Get(), SOL_SOCKET, SO_BROADCAST, BytesOf(allowed).data(), sizeof allowed) == 0);

    sockaddr_in everyone{};
    everyone.sin_family = AF_INET;
    everyone.sin_port = htons(port);
    everyone.sin_addr.s_addr = INADDR_BROADCAST;
    CheckSocket(sendto(udp.Get(), datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr*>(&everyone),
                       sizeof everyone) != SOCKET_ERROR);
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

void TWakeOnLan::WakeUp(std::string_view macText, std::uint16_t port)
{
    const auto address = ParseMacAddress(Trim(macText));
    if (!address)
        throw std::runtime_error(LoadText(SInvalidMacAddress));

    std::string packet(6, '\xFF');
    for (int copy = 0; copy < 16; ++copy)
        packet += *address;
    Broadcast(packet, port);
}

} // namespace tl
