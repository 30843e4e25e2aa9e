#include "platform/Processes.h"
#include "tests/robustness/EveryAction.h"

#include <span>

namespace tl
{

namespace
{

// Wine answers 0 to GetProcessHandleCount and GetGuiResources, so everything is counted by trying each handle value.
struct Holdings
{
    int HeapBlocks = 0;
    int KernelHandles = 0;
    int GdiObjects = 0;
    int Windows = 0;
    int Modules = LoadedModules().size();
    int NextTlsSlot = TlsAlloc();

    Holdings()
    {
        TlsFree(NextTlsSlot);
        HANDLE heaps[64];
        for (const HANDLE heap : std::span(heaps, GetProcessHeaps(std::size(heaps), heaps)))
        {
            HeapLock(heap);
            for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);)
                HeapBlocks += (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) != 0;
            HeapUnlock(heap);
        }

        DWORD flags;
        for (std::uintptr_t index = 1; index < 1024; ++index)
        {
            KernelHandles += GetHandleInformation(reinterpret_cast<HANDLE>(4 * index), &flags);
            GdiObjects += GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0;
        }
        for (const HWND parent : {HWND(nullptr), HWND_MESSAGE})
        {
            for (HWND window = nullptr; (window = FindWindowExA(parent, window, nullptr, nullptr));)
                ++Windows;
        }
    }
};

// What grows with every repetition of `work`, once caches have had their chance to fill. Empty when nothing does.
std::string LeaksOf(int repetitions, const std::function<void()>& work)
{
    work();
    work();
    const Holdings before;
    for (int repetition = 0; repetition < repetitions; ++repetition)
        work();
    const Holdings after;

    std::string leaks;
    for (const auto& [name, count] : {std::pair{"heap ", &Holdings::HeapBlocks},
                                      {"handles ", &Holdings::KernelHandles},
                                      {"gdi ", &Holdings::GdiObjects},
                                      {"windows ", &Holdings::Windows},
                                      {"modules ", &Holdings::Modules},
                                      {"tls ", &Holdings::NextTlsSlot}})
    {
        if (after.*count - before.*count >= std::min(repetitions, 20))
            leaks += name;
    }
    return leaks;
}

} // namespace

TEST_CASE_FIXTURE(PluginTest, "the count sees a leak")
{
    CHECK(LeaksOf(5, [] {
              static void* volatile block;
              block = malloc(1);
              CreateEventA(nullptr, false, false, nullptr);
              CreateCompatibleDC(nullptr);
              CreateWindowA("STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
              TlsAlloc();
              return block;
          }) == "heap handles gdi windows tls ");
}

TEST_CASE_FIXTURE(EveryAction, "no action leaks, whether it succeeds or fails")
{
    ForEachSample([&](const ScriptLine& sample) {
        const auto& kinds = FindAction(sample.Command).Row.Kinds;
        CHECK(LeaksOf(6, [&] {
                  Call(sample);
                  for (std::size_t slot = 0; slot < sample.Arguments.size() && kinds[slot] != 6; ++slot)
                  {
                      for (const char* wrong : {"Q:\\missing\\file", "script.txt"})
                          Call(sample, [&](Texts& texts) { texts[slot] = wrong; });
                  }
                  Variables.clear();
              }) == "");
    });
}

TEST_CASE_FIXTURE(PluginTest, "loading and unloading leaks nothing")
{
    CHECK(LeaksOf(200, [&] {
              // Each library throws once, which has its run-time take a lock and a slot, and is left with a window.
              Run("tlHexToDecimal", {"x"});
              Run("tlFilesToClipboard", {MakeFile("folder\\file")});
              Run("tlHarkleOptions", {ResultOf("tlHarkleCreate"), "WatchFolder=C:\\;Active=1;WatchFolder=folder"});
              const HMODULE utility = Utility().Module(), watcher = Watcher().Module();
              UnloadAll();
              CHECK(std::ranges::none_of(LoadedModules(),
                                         [&](HMODULE left) { return left == utility || left == watcher; }));
              Reload();
          }) == "");
}

} // namespace tl
