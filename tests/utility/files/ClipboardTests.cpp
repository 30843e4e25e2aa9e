#include "tests/support/PluginTest.h"

namespace tl
{

TEST_CASE_FIXTURE(PluginTest, "files go to the clipboard in the shell's format, and come back")
{
    MakeFile("a");
    MakeFile("b");
    CHECK(Run("tlFilesToClipboard", {"a|missing| a|C:\\||b"}) == "R=True");

    REQUIRE(OpenClipboard(MainWindow()));
    const HANDLE block = GetClipboardData(CF_HDROP);
    CHECK(std::string(static_cast<char*>(GlobalLock(block)), GlobalSize(block)) ==
          '\x14' + std::string(19, '\0') + std::string("a\0b\0\0\0", 6));
    GlobalUnlock(block);
    CHECK(Run("tlFilesToClipboard", {"a"}) == Raised("Cannot open clipboard"));
    CHECK(Run("tlFilesFromClipboard", {"L", "N"}) == "N=0; " + Raised("Cannot open clipboard"));
    CloseClipboard();

    CHECK(Run("tlFilesToClipboard", {"missing|C:\\"}) == InvalidArguments("tlFilesToClipboard"));
    CHECK(Run("tlFilesFromClipboard", {"L", "N"}) == "N=0; L0=a; L1=b; N=2");

    FAKE(SetClipboardData, Failing<HANDLE>(ERROR_ACCESS_DENIED));
    CHECK(Run("tlFilesToClipboard", {"a"}) == SystemFailure(ERROR_ACCESS_DENIED));
    CHECK(Run("tlFilesFromClipboard", {"L", "N"}) == "N=0");
}

} // namespace tl
