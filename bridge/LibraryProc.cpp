// The entry point of both libraries, and the one place that reaches into GCC's run-time, which is linked in. Two of
// its assumptions are wrong for a plug-in, so the linker routes the calls concerned through this file (see --wrap in
// CMakeLists.txt).
//
// It assumes that it lives as long as the process: it never gives back its locks, its thread-local slot or its
// reserve for exceptions. The host may load and unload a library any number of times, so those requests are noted,
// and undone once the run-time has shut down.
//
// It assumes that a shared run-time in the process is the one in use: the start-up code looks for that module and
// registers our unwind tables there. Any other plug-in built with MinGW may have loaded it, but our own unwinder never
// looks there, and the first exception would end the process. So the start-up code is told that there is none.

#include <windows.h>

#include <array>
#include <cstring>

namespace __gnu_cxx
{
void __freeres() noexcept; // frees the reserve
}

namespace
{

template <class Item>
class Ledger
{
public:
    Item Add(Item item)
    {
        if (count_ < items_.size())
            items_[count_++] = item;
        return item;
    }

    void ReleaseAll(auto release)
    {
        while (count_ > 0)
            release(items_[--count_]);
    }

private:
    std::array<Item, 8> items_{};
    std::size_t count_ = 0;
};

constinit Ledger<HANDLE> runtimeLocks;
constinit Ledger<DWORD> runtimeSlots;

} // namespace

extern "C"
{
    BOOL WINAPI DllMainCRTStartup(HANDLE module, DWORD reason, void* reserved);
    BOOL WINAPI LibraryProc(HANDLE module, DWORD reason, void* reserved);
    void __wrap___gthr_win32_mutex_destroy(void* mutex);
}

// The run-time calls Win32 through import slots, so it is the slots that are wrapped.
extern decltype(&CreateSemaphoreW) systemCreateSemaphore asm("___real__imp__CreateSemaphoreW@16");
extern decltype(&CreateSemaphoreW) runtimeCreateSemaphore asm("___wrap__imp__CreateSemaphoreW@16");
extern decltype(&TlsAlloc) systemTlsAlloc asm("___real__imp__TlsAlloc@0");
extern decltype(&TlsAlloc) runtimeTlsAlloc asm("___wrap__imp__TlsAlloc@0");
extern decltype(&GetModuleHandleA) systemGetModuleHandle asm("___real__imp__GetModuleHandleA@4");
extern decltype(&GetModuleHandleA) runtimeGetModuleHandle asm("___wrap__imp__GetModuleHandleA@4");

static HANDLE WINAPI CreateRuntimeLock(SECURITY_ATTRIBUTES* security, LONG count, LONG limit, const wchar_t* name)
{
    return runtimeLocks.Add(systemCreateSemaphore(security, count, limit, name));
}

static DWORD WINAPI CreateRuntimeSlot()
{
    return runtimeSlots.Add(systemTlsAlloc());
}

static HMODULE WINAPI FindModuleButSharedRuntime(const char* name)
{
    return name && std::strcmp(name, "libgcc_s_dw2-1.dll") == 0 ? nullptr : systemGetModuleHandle(name);
}

decltype(&CreateSemaphoreW) runtimeCreateSemaphore = CreateRuntimeLock;
decltype(&TlsAlloc) runtimeTlsAlloc = CreateRuntimeSlot;
decltype(&GetModuleHandleA) runtimeGetModuleHandle = FindModuleButSharedRuntime;

// The ledger closes every lock, so the few that the run-time would close must not be closed twice.
void __wrap___gthr_win32_mutex_destroy(void*) {}

BOOL WINAPI LibraryProc(HANDLE module, DWORD reason, void* reserved)
{
    const BOOL result = DllMainCRTStartup(module, reason, reserved);
    if (reason == DLL_PROCESS_DETACH)
    {
        __gnu_cxx::__freeres();
        runtimeLocks.ReleaseAll(CloseHandle);
        runtimeSlots.ReleaseAll(TlsFree);
    }
    return result;
}
