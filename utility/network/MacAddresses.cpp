#include "utility/network/MacAddresses.h"

#include "platform/CodePage.h"

#include <windows.h>

#include <iphlpapi.h>
#include <nb30.h>

#include <algorithm>
#include <span>

namespace tl
{

namespace
{

using MacAddress = std::span<const BYTE, 6>;

std::string MacToText(MacAddress address)
{
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    for (const BYTE byte : address)
        text += {'-', digits[byte >> 4], digits[byte & 15]};
    return text.substr(1);
}

bool CallNetBios(UCHAR command, UCHAR adapter, void* reply = nullptr, WORD replySize = 0,
                 std::string_view callName = {})
{
    NCB block{};
    block.ncb_command = command;
    block.ncb_lana_num = adapter;
    block.ncb_buffer = static_cast<UCHAR*>(reply);
    block.ncb_length = replySize;
    std::ranges::copy(callName, block.ncb_callname);
    const UCHAR result = Netbios(&block);

    // A machine with many names fills the reply, but its address comes first.
    return result == NRC_GOODRET || result == NRC_INCOMP;
}

std::optional<Adapters> AskNetBios(std::string_view machine)
{
    LANA_ENUM numbers{};
    if (!CallNetBios(NCBENUM, 0, &numbers, sizeof numbers))
        return std::nullopt;

    std::string name = machine.empty() ? "*" : UpperByLocale(machine);
    name.resize(NCBNAMSZ - 1, ' '); // the last byte stays 0

    Adapters adapters{numbers.length};
    for (const UCHAR number : std::span(numbers.lana, numbers.length))
    {
        struct
        {
            ADAPTER_STATUS Status;
            NAME_BUFFER Names[30];
        } reply{};
        if (CallNetBios(NCBRESET, number) && CallNetBios(NCBASTAT, number, &reply, sizeof reply, name))
            adapters.Addresses.push_back(MacToText(reply.Status.adapter_address));
    }
    return adapters;
}

std::optional<Adapters> AskInterfaceTable()
{
    std::vector<BYTE> buffer(sizeof(MIB_IFTABLE));
    ULONG size = buffer.size();
    DWORD result;
    while ((result = GetIfTable(reinterpret_cast<MIB_IFTABLE*>(buffer.data()), &size, true)) ==
           ERROR_INSUFFICIENT_BUFFER)
        buffer.resize(size);
    if (result != NO_ERROR)
        return std::nullopt;

    const auto* const table = reinterpret_cast<const MIB_IFTABLE*>(buffer.data());
    Adapters adapters{static_cast<int>(table->dwNumEntries)};
    for (const MIB_IFROW& row : std::span(table->table + 0, table->dwNumEntries))
    {
        const MacAddress address = std::span(row.bPhysAddr).first<6>();
        if (row.dwType == IF_TYPE_ETHERNET_CSMACD && row.dwPhysAddrLen == address.size() &&
            std::ranges::any_of(address, std::identity()))
            adapters.Addresses.push_back(MacToText(address));
    }
    return adapters;
}

} // namespace

std::optional<Adapters> GetMacAddresses(std::string_view machine)
{
    const auto adapters = AskNetBios(machine);
    if (!machine.empty() || (adapters && adapters->Count > 0))
        return adapters;
    const auto local = AskInterfaceTable();
    return local ? local : adapters;
}

} // namespace tl
