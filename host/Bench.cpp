// bench.exe: measures the built plug-ins through the stand-in host. Each time is the best of several turns, taken
// alternately with its baseline.

#include "host/Host.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/Messages.h"
#include "platform/ShellNamespace.h"

#include <fcntl.h>
#include <io.h>
#include <psapi.h>
#include <wincrypt.h>

#include <algorithm>
#include <cstdio>

namespace tl
{

namespace
{

constexpr std::size_t MiB = 1 << 20;

void Report(const std::string& name, double figure, double baseline, const char* unit, double limit)
{
    std::printf("%-52s %10.2f %10.2f %-3s %6.2f %6.2f%s\n", name.c_str(), figure, baseline, unit, figure / baseline,
                limit, figure / baseline > limit ? "  MISSED" : "");
    std::fflush(stdout);
}

double MillisecondsOf(const std::function<void()>& work)
{
    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    work();
    QueryPerformanceCounter(&end);
    return 1000.0 * (end.QuadPart - start.QuadPart) / frequency.QuadPart;
}

void Compare(
    const std::string& name, double limit, const std::function<void()>& work, const std::function<void()>& baseline,
    const std::function<void()>& prepare = [] {})
{
    double best = 1e12, bestBaseline = 1e12;
    for (int turn = 0; turn < 7; ++turn)
    {
        prepare();
        best = std::min(best, MillisecondsOf(work));
        prepare();
        bestBaseline = std::min(bestBaseline, MillisecondsOf(baseline));
    }
    Report(name, best, bestBaseline, "ms", limit);
}

auto Times(int count, auto work)
{
    return [=] {
        for (int done = 0; done < count; ++done)
            work();
    };
}

std::string Filled(std::string_view piece, std::size_t size)
{
    std::string text;
    text.reserve(size + piece.size());
    while (text.size() < size)
        text += piece;
    return text;
}

void WriteMiB(File& file, std::size_t count)
{
    static const std::string block(MiB, 'x');
    while (count-- > 0)
        file.Write(block);
}

class Bench : public Host
{
public:
    void RunAll()
    {
        Load(BuiltPluginPath("tlUtilR"));
        Load(BuiltPluginPath("tlHarkleR"));
        std::printf("%-52s %10s %10s %-3s %6s %6s\n", "", "measured", "baseline", "", "ratio", "limit");
        Base64Memory(); // first, while the peak is still low
        ShortAction();
        Growth();
        Base64Speed();
        DirectoryWalk();
        Wipe();
        Compare("tlDaysBetweenEx x 5,000: 9,000 years / a week", 2,
                Times(5000, Action("tlDaysBetweenEx", {"1/1/0500", "1/1/9500", "R"})),
                Times(5000, Action("tlDaysBetweenEx", {"1/1/2020", "1/8/2020", "R"})));
        Notifications();
        for (const auto& [name, limit] : {std::pair{"tlUtilR", 768}, {"tlHarkleR", 384}})
            Report(Concat("size of ", name, ".nbr / its limit"), ReadWholeFile(BuiltPluginPath(name)).size() / 1024.0,
                   limit, "KiB", 1);
    }

private:
    // The action is looked up beforehand: the real host calls it by number too.
    std::function<void()> Action(std::string_view name, std::vector<const char*> params)
    {
        return [found = FindAction(name), params] {
            if (!found.Owner.Exec(found.Row.Number, params.data()))
                throw std::runtime_error(found.Row.Name + " failed");
        };
    }

    void Base64Memory()
    {
        const auto counters = [] {
            PROCESS_MEMORY_COUNTERS memory{};
            GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);
            return memory;
        };
        {
            File file = File::Create("big");
            WriteMiB(file, 32);
        }
        const double before = counters().WorkingSetSize;
        Action("tlBase64EncodeFile", {"big", "R"})();
        Action("tlBase64DecodeFile", {Variables["R"].c_str(), "big", "S"})();
        Report("peak memory, Base64 there and back / the file", (counters().PeakWorkingSetSize - before) / MiB, 32,
               "MiB", 4);
        Variables.clear();
    }

    void ShortAction()
    {
        const std::function<void()> store = [this] { SetVariable("Result", "Hello"); };
        Compare("tlLeftStr x 100,000 / the host storing the result", 3,
                Times(100'000, Action("tlLeftStr", {"Hello, world", "5", "Result"})), Times(100'000, store));
    }

    void Growth()
    {
        // The text goes where the nil is.
        const auto compare = [&](const char* name, std::string_view piece, std::vector<const char*> params) {
            const std::string large = Filled(piece, 8 * MiB), small = Filled(piece, MiB);
            std::vector<const char*> smallParams = params;
            std::ranges::replace(params, nullptr, large.c_str());
            std::ranges::replace(smallParams, nullptr, small.c_str());
            Compare(Concat(name, ": 8 MiB / 1 MiB"), 12, Action(name, params), Action(name, smallParams));
        };
        compare("tlRandomFromStr", "one of very many values|", {nullptr, "R"});
        compare("tlLineNumberEx", "an ordinary line of a text that is rather long\r\n",
                {nullptr, "LONG", "", "L", "N"});
        compare("tlRevSearchStr", "an ordinary text ", {"ordinary test", nullptr, "", "R"});
        compare("tlQuotedStr", "it's ", {nullptr, "'", "R"});
        compare("tlDequotedStr", "'it'", {nullptr, "'", "R"});
        compare("tlUrlEncode", "a/b c", {nullptr, "R"});
        compare("tlUrlDecode", "a%2Fb", {nullptr, "R"});
        compare("tlBase64EncodeStr", "caf\xE9", {nullptr, "R"});
        compare("tlBase64DecodeStr", "w6lh", {nullptr, "R"});
        Variables.clear();
    }

    // The baselines do what an action would have to: ask for the size, convert, and hand the result to the host.
    void Base64Speed()
    {
        const std::string text = Filled("Some text. ", 8 * MiB);
        Action("tlBase64EncodeStr", {text.c_str(), "R"})();
        const std::string coded = Variables["R"];

        const auto throughSystem = [this](auto convert) {
            return [=, this] {
                DWORD size = 0;
                CheckWin32(convert(nullptr, &size));
                std::string result(size, '\0');
                CheckWin32(convert(result.data(), &size));
                SetVariable("R", result.c_str());
            };
        };
        Compare("tlBase64EncodeStr, 8 MiB / CryptBinaryToStringA", 1, Action("tlBase64EncodeStr", {text.c_str(), "R"}),
                throughSystem([&](char* out, DWORD* size) {
                    return CryptBinaryToStringA(reinterpret_cast<const BYTE*>(text.data()), text.size(),
                                                CRYPT_STRING_BASE64 | CRYPT_STRING_NOCRLF, out, size);
                }));
        Compare("tlBase64DecodeStr, 8 MiB / CryptStringToBinaryA", 1, Action("tlBase64DecodeStr", {coded.c_str(), "R"}),
                throughSystem([&](char* out, DWORD* size) {
                    return CryptStringToBinaryA(coded.data(), coded.size(), CRYPT_STRING_BASE64,
                                                reinterpret_cast<BYTE*>(out), size, nullptr, nullptr);
                }));
    }

    static void BareWalk(const std::string& folder)
    {
        WIN32_FIND_DATAA entry;
        const UniqueSearch search(FindFirstFileA((folder + "\\*.*").c_str(), &entry));
        do
        {
            if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && entry.cFileName[0] != '.')
                BareWalk(folder + '\\' + entry.cFileName);
            PumpMessages();
        } while (FindNextFileA(search.Get(), &entry));
    }

    void DirectoryWalk()
    {
        for (int file = 0; file < 20'000; ++file)
        {
            const std::string folder = Format("C:\\bench\\tree\\%d", file / 200);
            if (file % 200 == 0)
                SHCreateDirectoryExA(nullptr, folder.c_str(), nullptr);
            WriteWholeFile(Format("%s\\%d", folder, file), "");
        }
        Compare("tlDirSize, 20,000 files / a bare walk", 1.25, Action("tlDirSize", {"C:\\bench\\tree", "1", "R"}),
                [] { BareWalk("C:\\bench\\tree"); });
    }

    void Wipe()
    {
        const auto writeAndFlush = [](File file, int passes) {
            while (passes-- > 0)
            {
                file.Rewind();
                WriteMiB(file, 64);
                file.Flush();
            }
        };
        Compare(
            "tlWipeFile, 64 MiB / writing and flushing as much", 1.5, Action("tlWipeFile", {"big", "0", "R"}),
            [&] { writeAndFlush(File::Open("big", GENERIC_WRITE, 0), 3); },
            [&] { writeAndFlush(File::Create("big"), 1); });
    }

    void Notifications()
    {
        int delivered = 0;
        Subroutines["Created"] = [&] { ++delivered; };
        PlayLine(R"(tlHarkleCreate "[W]")");
        PlayLine(R"(tlOnHarkleFileCreate "[W]" "Created" "[Id]" "[Path]" "[R]")");
        PlayLine(R"(tlHarkleEvents "[W]" "FileCreate=1" "[R]")");
        PlayLine(R"(tlHarkleOptions "[W]" "WatchFolder=C:\bench;WatchSubfolders=1;Active=1" "[R]")");

        const UniqueIDList file = PathToPidl("C:\\bench\\big");
        const auto burst = [&](int size) {
            return [&, size] {
                delivered = 0;
                Times(size, [&] { SHChangeNotify(SHCNE_CREATE, SHCNF_IDLIST, file.Get(), nullptr); })();
                PumpMessages();
                if (delivered != size)
                    throw std::runtime_error("notifications were lost");
            };
        };
        Compare("10,000 notifications: one burst / bursts of 100", 1.5, burst(10'000), Times(100, burst(100)));
    }
};

} // namespace

} // namespace tl

int main()
{
    _setmode(_fileno(stdout), _O_BINARY);
    const auto failure = tl::FailureOf([] {
        tl::CheckWin32(CreateDirectoryA("C:\\bench", nullptr) && SetCurrentDirectoryA("C:\\bench"));
        tl::Bench().RunAll();
    });
    if (failure)
        std::fprintf(stderr, "%s\n", failure->c_str());
    return failure ? 1 : 0;
}
