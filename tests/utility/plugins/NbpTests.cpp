#include "tests/support/PluginTest.h"

#include <filesystem>

namespace tl
{

namespace
{

std::string Sample(std::string_view name)
{
    return BuiltFixture(Concat(name, ".nbp"));
}

} // namespace

TEST_CASE_FIXTURE(PluginTest, "plug-in files in both calling conventions")
{
    const std::string actions =
        "N=0; 0A0=Early; 0A1=e; 0A2=; 0A3=44; 1A0=X; 1A1=h; 1A2=A; 1A3=2; 2A0=Y; 2A1=g; 2A2=B; 2A3=0; N=3";
    CheckCases({
        {"tlNbpName", {Sample("register")}, "R=Sample"},
        {"tlNbpAuthor", {Sample("register")}, "R=Someone"},
        {"tlNbpHint", {Sample("register")}, "R=A hint"},
        {"tlNbpActions", {Sample("register"), "A", "N"}, actions},
        {"tlNbpAuthor", {Sample("stdcall")}, "R=Someone"},
        {"tlNbpHint", {Sample("stdcall")}, "R="},
        {"tlNbpActions", {Sample("stdcall"), "A", "N"}, actions},
        {"tlNbpName", {Sample("effect")}, "R=Sample"},
        {"tlNbpActions", {Sample("effect"), "A", "N"}, "N=0"},
    });
}

TEST_CASE_FIXTURE(PluginTest, "files that are no plug-in, or that fail, are reported and freed")
{
    int freedTexts = 0;
    FAKE(GlobalFree, [&](HGLOBAL text) { return ++freedTexts, GlobalFree(text); });
    CheckCases({
        {"tlNbpName", {Folder}, MissingFile(Folder)},
        {"tlNbpActions", {"none", "A", "N"}, "N=0; " + MissingFile("none")},
        {"tlNbpName", {Sample("incomplete")}, Reported("Cannot get NBP module procedures")},
        {"tlNbpName", {Sample("raising")}, Reported("External exception E0001234")},
        {"tlNbpName", {Sample("throwing")}, Reported("External exception 40000015")},
    });
    CHECK(Run("tlNbpName", {MakeFile("text.nbp", "no library")}).starts_with("LastError=Cannot load NBP module: \""));
    CHECK(Run("tlNbpName", {Sample("faulting")}).starts_with("LastError=External exception C"));
    CHECK(freedTexts == 3 + 3 + 1);
    for (const char* name : {"incomplete", "raising", "throwing", "faulting"})
        CHECK_FALSE(GetModuleHandleA(Sample(name).c_str()));
}

TEST_CASE_FIXTURE(PluginTest, "the very file that is named is read")
{
    // The loader would look beside the program first, and add ".dll" to a bare name.
    CopyFileA(Sample("register").c_str(), "stdcall.nbp", false);
    CopyFileA(Sample("register").c_str(), "bare", false);
    CopyFileA(Sample("stdcall").c_str(), "bare.dll", false);
    CHECK(ResultOf("tlNbpHint", {"stdcall.nbp"}) == "A hint");
    CHECK(ResultOf("tlNbpHint", {"bare"}) == "A hint");
}

TEST_CASE_FIXTURE(PluginTest, "reading a plug-in that is in use leaves it working")
{
    const auto temporaryFiles = [] {
        return std::ranges::distance(std::filesystem::directory_iterator(std::filesystem::temp_directory_path()));
    };
    const auto before = temporaryFiles();
    Run("tlHarkleCreate");

    Run("tlNbpActions", {BuiltPluginPath("tlUtilR"), "A", "N"});
    CHECK(GetVariable("N") == "187");
    CHECK(GetVariable("186A2") == "Numbers");
    CHECK(ResultOf("tlNbpName", {BuiltPluginPath("TLHARKLER")}) == "tlHarkle");

    CHECK(Run("tlMenuAlignToLeft", {0}) == "R=True");
    CHECK(Run("tlHarkleCreate") == "R=2");
    CHECK(temporaryFiles() == before);
}

} // namespace tl
