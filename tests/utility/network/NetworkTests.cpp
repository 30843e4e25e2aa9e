#include "tests/support/PluginTest.h"

#include <winsock2.h>

#include <iphlpapi.h>
#include <nb30.h>
#include <urlmon.h>
#include <wininet.h>

// After iphlpapi.h, whose types it uses.
#include <icmpapi.h>

namespace tl
{

TEST_CASE_FIXTURE(PluginTest, "pinging")
{
    CHECK(std::stoi(ResultOf("tlIsHostAlive", {"127.0.0.1", 5000})) >= 0);
    CHECK(std::stoi(ResultOf("tlIsHostAlive", {"localhost", 5000})) >= 0);
    CHECK(Run("tlIsHostAlive", {"nowhere.invalid", 1}) == R"(LastError=Unknow "nowhere.invalid" host; R=False)");
    for (const char* blank : {"", " "})
        CHECK(Run("tlIsHostAlive", {blank, 1000}) == Format(R"(LastError=Unknow "%s" host; R=False)", blank));
    CHECK(Run("tlIsHostAlive", {"127.0.0.1", "abc"}) == Raised(R"(Invalid "tlIsHostAlive" action arguments)"));

    // Loopback always answers.
    DWORD replies = 1;
    FAKE(IcmpSendEcho, [&](HANDLE, IPAddr, void* payload, WORD size, IP_OPTION_INFORMATION* options, void* reply, DWORD,
                           DWORD timeout) {
        CHECK(Format("%s %d %d %d", std::string(static_cast<char*>(payload), size), options->Ttl, options->Tos,
                     timeout) == "pingpongpingpongpingpongpingpong 255 1 1000");
        static_cast<ICMP_ECHO_REPLY*>(reply)->Status = IP_DEST_HOST_UNREACHABLE;
        return Failing(ERROR_TIMEOUT, replies)();
    });
    CHECK(Run("tlIsHostAlive", {"127.0.0.1", "$3E8"}) == "R=-1");
    replies = 0;
    CHECK(Run("tlIsHostAlive", {"127.0.0.1", 1000}) ==
          "LastError=System Error.  Code: 1460.\r\n" + SystemErrorText(ERROR_TIMEOUT) + "; R=False");
}

TEST_CASE_FIXTURE(PluginTest, "the wake-on-LAN packet")
{
    WSADATA winsock;
    WSAStartup(MAKEWORD(2, 0), &winsock);
    const Unique<SOCKET, closesocket> listener(socket(AF_INET, SOCK_DGRAM, 0));
    const sockaddr_in anywhere{AF_INET, htons(4009)};
    const DWORD patience = 5000;
    REQUIRE(bind(listener.Get(), reinterpret_cast<const sockaddr*>(&anywhere), sizeof anywhere) == 0);
    setsockopt(listener.Get(), SOL_SOCKET, SO_RCVTIMEO, BytesOf(patience).data(), sizeof patience);

    CheckCases({
        {"tlWakeOnLan", {"001A2B3C4D5E", 4009}, Reported("The MAC address appear invalid.")},
        {"tlWakeOnLan", {"00-1A-2B-3C-4D-ZZ", 4009}, Reported("The MAC address appear invalid.")},
        {"tlWakeOnLan", {"00-1A-2B-3C-4D-5F", ""}, InvalidArguments("tlWakeOnLan")},
        {"tlWakeOnLan", {" 00-1a:2B 3C-4D-fE ", 65536 + 4009}, "R=True"},
    });
    std::string expected(6, '\xFF');
    while (expected.size() < 102)
        expected.append("\x00\x1A\x2B\x3C\x4D\xFE", 6);
    char packet[200];
    CHECK((std::string(packet, std::max(recv(listener.Get(), packet, sizeof packet, 0), 0)) == expected));

    FAKE(sendto, Failing(WSAENETUNREACH, SOCKET_ERROR));
    CHECK(Run("tlWakeOnLan", {"00-1A-2B-3C-4D-5E", 9}) ==
          Reported("Socket Error # 10051\r\n" + SystemErrorText(WSAENETUNREACH)));
}

TEST_CASE_FIXTURE(PluginTest, "adapter addresses")
{
    CHECK(Run("tlMacAddresses", {"", "L", "N"}).starts_with("N=0; R=")); // loopback has none

    bool hasNetBios = true;
    FAKE(Netbios, [&](NCB* block) -> UCHAR {
        if (block->ncb_command == NCBENUM)
            memcpy(block->ncb_buffer, "\2\5\7", 3);
        if (block->ncb_command == NCBASTAT)
        {
            CHECK(BytesOf(block->ncb_callname) == std::string_view("OTHER          ", 16));
            memcpy(block->ncb_buffer, "\x00\x1A\x2B\x3C\x4D\xFE", 6);
        }
        return !hasNetBios || block->ncb_lana_num == 5 ? NRC_BRIDGE : NRC_GOODRET;
    });
    FAKE(GetIfTable, [](MIB_IFTABLE* table, ULONG* size, BOOL) -> DWORD {
        if (std::exchange(*size, 4 + 3 * sizeof(MIB_IFROW)) < 4 + 3 * sizeof(MIB_IFROW))
            return ERROR_INSUFFICIENT_BUFFER;
        const MIB_IFROW rows[] = {{.dwType = 6, .dwPhysAddrLen = 6},
                                  {.dwType = 71, .dwPhysAddrLen = 6, .bPhysAddr = {9}},
                                  {.dwType = 6, .dwPhysAddrLen = 6, .bPhysAddr = {0, 2, 3, 4, 5, 6}}};
        table->dwNumEntries = 3;
        memcpy(&table->dwNumEntries + 1, rows, sizeof rows);
        return NO_ERROR;
    });
    CHECK(Run("tlMacAddresses", {"other", "L", "N"}) == "N=1; L0=00-1a-2b-3c-4d-fe; R=2");
    hasNetBios = false;
    CHECK(Run("tlMacAddresses", {"other", "L", "N"}) == "N=0; R=False");
    CHECK(Run("tlMacAddresses", {"", "L", "N"}) == "N=1; L0=00-02-03-04-05-06; R=3");
}

TEST_CASE_FIXTURE(PluginTest, "the user agent and the proxy")
{
    CHECK(Run("tlSetInternetAgent", {"Agent/1"}) == "R=True");
    char agent[256];
    DWORD size = sizeof agent;
    UrlMkGetSessionOption(URLMON_OPTION_USERAGENT, agent, sizeof agent, &size, 0);
    CHECK(std::string(agent) == "Agent/1");

    DWORD refused = 0;
    FAKE(UrlMkSetSessionOption, [&](DWORD option, void* value, DWORD length, DWORD) {
        const auto* proxy = static_cast<INTERNET_PROXY_INFO*>(value);
        Note(option == INTERNET_OPTION_PROXY
                 ? Format("%d %s [%s]", proxy->dwAccessType, proxy->lpszProxy, proxy->lpszProxyBypass)
                 : Format("%d %s", option, std::string(static_cast<char*>(value), length)));
        return option == refused ? E_INVALIDARG : S_OK;
    });
    CheckCases({
        {"tlSetInternetProxy", {"host", "80", "a;b", "me", "secret"}, "3 host:80 [a;b]; 43 me; 44 secret; R=True"},
        {"tlSetInternetProxy", {"host", "80", nullptr, " ", "secret"}, "3 host:80 []; R=True"},
        {"tlSetInternetProxy", {" ", "80", "", "", ""}, SystemFailure(ERROR_INVALID_PARAMETER)},
    });
    refused = INTERNET_OPTION_PROXY_USERNAME;
    CHECK(Run("tlSetInternetProxy", {"host", "", "", "me", "secret"}) ==
          "3 host: []; 43 me; " + SystemFailure(E_INVALIDARG));
}

} // namespace tl
