#include "tests/support/PluginTest.h"

#include <htmlhelp.h>

namespace tl
{

namespace
{

std::string viewerCall;

HWND WINAPI Viewer(HWND, const char* file, UINT command, DWORD_PTR data)
{
    viewerCall = Format("%s %d ", file, command);
    if (command == HH_DISPLAY_INDEX)
        viewerCall += reinterpret_cast<const char*>(data);
    else if (command == HH_DISPLAY_SEARCH)
        viewerCall += BytesOf(*reinterpret_cast<HH_FTS_QUERY*>(data)) == BytesOf(std::array{32, 0, 0, -1, 0, 0, 0, 0})
                          ? "query"
                          : "?";
    else
        viewerCall += ToDecimal(data);
    return command == HH_CLOSE_ALL ? nullptr : GetDesktopWindow();
}

} // namespace

TEST_CASE_FIXTURE(PluginTest, "what the help viewer is asked")
{
    MakeFile("a.chm");
    FAKE(GetProcAddress, [](HMODULE module, const char* name) {
        return name == std::string("HtmlHelpA") ? FARPROC(reinterpret_cast<void*>(Viewer))
                                                : GetProcAddress(module, name);
    });
    const Case cases[] = {
        {"tlOpenHelpToc", {"a.chm"}, "a.chm 1 0"},
        {"tlOpenHelpIndex", {"a.chm", "word"}, "a.chm 2 word"},
        {"tlOpenHelpSearch", {"a.chm"}, "a.chm 3 query"},
        {"tlOpenHelpTheme", {"a.chm", " $2A"}, "a.chm 15 42"},
        {"tlOpenHelpTheme", {"a.chm", "42 "}, "a.chm::\\42  0 0"},
        {"tlCloseHelpFile", {"a.chm"}, "a.chm 18 0"},
    };
    for (auto [action, params, call] : cases)
    {
        CHECK(Run(action, params) == "R=True");
        params[0] = "missing.chm";
        CHECK(Run(action, params) == MissingFile("missing.chm"));
        CHECK(viewerCall == call);
    }
}

TEST_CASE_FIXTURE(PluginTest, "a system without the help viewer")
{
    FAKE(LoadLibraryA, Failing<HMODULE>(ERROR_MOD_NOT_FOUND));
    CHECK(Run("tlOpenHelpToc", {MakeFile("a.chm")}) == SystemFailure(ERROR_MOD_NOT_FOUND));
}

} // namespace tl
