#include "utility/network/WakeOnLan.h"

#include "bridge/TextRules.h"
#include "bridge/WholeNumbers.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "utility/network/Winsock.h"

namespace tl
{

namespace
{

void CheckSocket(bool succeeded)
{
    if (const int code = WSAGetLastError(); !succeeded)
        throw std::runtime_error(Format("Socket Error # %d\r\n%s", code, SystemErrorText(code)));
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
