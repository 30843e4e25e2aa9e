// The stand-in host checks the stack and the x87 control word after every call. A hang ends the test.

#include "tests/robustness/EveryAction.h"

#include <psapi.h>

#include <set>

namespace tl
{

TEST_CASE_FIXTURE(EveryAction, "the sound call of every action succeeds")
{
    // These lack what they need here; their own tests supply it.
    const std::set<std::string> failing{"tlKillProgram",   "tlSetDefaultPrinter", "tlSetInternetProxy", "tlOpenHelpToc",
                                        "tlOpenHelpIndex", "tlOpenHelpSearch",    "tlOpenHelpTheme"};
    ForEachSample([&](const ScriptLine& sample) {
        const bool succeeded = Call(sample) && !Variables.contains("LastError");
        CHECK_MESSAGE(succeeded != failing.contains(sample.Command), GetVariable("LastError"));
    });
}

TEST_CASE_FIXTURE(EveryAction, "every action survives hostile parameters")
{
    const std::string icon = ReadWholeFile("icon.ico");
    const std::string plugin = ReadWholeFile("plugin.nbp");
    const std::string link = ReadWholeFile("link.lnk");
    const std::pair<std::string, std::string> damagedFiles[] = {
        {PathOf("damaged.ico"), icon.substr(0, 26) + std::string(100, '\xFF')},
        {PathOf("damaged.nbp"), plugin.substr(0, 700)},
        {PathOf("damaged.lnk"), link.substr(0, 80)},
    };
    Texts hostile{std::nullopt,
                  "",
                  " \t ",
                  "2147483647",
                  "-2147483648",
                  std::string(30, '9'),
                  "%s%n%d%",
                  "\"'\r\n|,;=*",
                  "\x83",
                  std::string(70'000, 'a'),
                  std::string(70'000, '1'),
                  "Q:\\missing\\file.txt",
                  PathOf(std::string(300, 'p')),
                  R"(embedded:\\\missing)"};
    for (const auto& file : damagedFiles)
        hostile.push_back(file.first);

    const auto peakMemory = [] {
        PROCESS_MEMORY_COUNTERS counters{};
        GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
        return counters.PeakWorkingSetSize;
    };
    const std::size_t peakBefore = peakMemory();
    REQUIRE(peakBefore > 0);

    ForEachSample([&](const ScriptLine& sample) {
        const std::size_t slots = sample.Arguments.size();
        for (const auto& text : hostile)
        {
            // Two thousand million clicks are what was asked for, and take their time even when faked.
            if (sample.Command == "tlClickMouse" && text == "2147483647")
                continue;

            // Each parameter in turn, and then all at once.
            for (std::size_t slot = 0; slot < slots + (slots > 1); ++slot)
            {
                for (const auto& [path, content] : damagedFiles)
                {
                    if (text == path)
                        WriteWholeFile(path, content);
                }
                Call(sample,
                     [&](Texts& texts) { slot < slots ? void(texts[slot] = text) : texts.assign(slots, text); });
                CHECK_FALSE(GetVariable("LastError").starts_with("External exception")); // a fault that was caught
            }
        }
        CHECK(peakMemory() - peakBefore < 256 << 20);
    });
}

} // namespace tl
