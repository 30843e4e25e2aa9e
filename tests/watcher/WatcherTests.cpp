#include "platform/Paths.h"
#include "platform/ShellNamespace.h"
#include "tests/support/PluginTest.h"

#include <shellapi.h>

#include <memory>

namespace tl
{

namespace
{

struct Kind
{
    const char* Key;
    const char* Hook;
    LONG Mask;
    int Paths;
};

// In the order in which one notification with every bit fires them; attribute changes and free space stand apart.
constexpr Kind QueuedKinds[] = {
    {"AssociationChange", "AssociationChange", 0x08000000, 0},
    {"FileChange", "FileChange", 0x2000, 1},
    {"FileCreate", "FileCreate", 0x2, 1},
    {"FileDelete", "FileDelete", 0x4, 2},
    {"FileRename", "FileRename", 0x1, 2},
    {"DriveAdd", "DriveAdd", 0x100, 1},
    {"DriveRemove", "DriveRemove", 0x80, 1},
    {"ShellDriveAdd", "ShellDriveAdd", 0x10000, 1},
    {"MediaInsert", "MediaInsert", 0x20, 1},
    {"MediaRemove", "MediaRemove", 0x40, 1},
    {"FolderCreate", "FolderCreate", 0x8, 1},
    {"FolderDelete", "FolderDelete", 0x10, 1},
    {"FolderRename", "FolderRename", 0x20000, 2},
    {"FolderChange", "FolderChange", 0x1000, 1},
    {"NetShare", "NetShare", 0x200, 1},
    {"NetUnShare", "NetUnShare", 0x400, 1},
    {"ServerDisconnect", "ServerDisconnect", 0x4000, 1},
    {"ImageListChange", "ImageListChange", 0x8000, 0},
};
constexpr Kind Attributes{"AttributesChange", "AttributeChange", 0x800, 2};
constexpr Kind FreeSpace{"DriveSpaceChange", "DriveSpaceChange", 0x40000, 2};
constexpr const Kind& FileCreate = QueuedKinds[2];
constexpr const Kind& FileDelete = QueuedKinds[3];
constexpr const Kind& FileRename = QueuedKinds[4];

HWND HiddenWindow()
{
    return FindWindowExA(HWND_MESSAGE, nullptr, "TShellNotification", nullptr);
}

// Watcher 1 watches the scratch folder for new files. Each kind that is bound runs the subroutine of its own name.
class WatcherTest : public PluginTest
{
public:
    WatcherTest()
    {
        REQUIRE(ResultOf("tlHarkleCreate") == "1");
        Watch(FileCreate);
        // Without sub-folders, Wine reports changes of the folder itself but none of its files.
        SetOptions("Active=1;WatchSubfolders=1;WatchFolder=" + Folder);
    }

    void Bind(const Kind& kind)
    {
        std::vector<Param> params{1, kind.Hook, "Id", "A", "B"};
        params.resize(3 + kind.Paths, nullptr);
        CHECK(Run(Concat("tlOnHarkle", kind.Hook), params) == "R=True");
        Subroutines[kind.Hook] = [] {};
    }

    void Watch(const Kind& kind)
    {
        Bind(kind);
        CHECK(Run("tlHarkleEvents", {1, Concat(kind.Key, "=1")}) == "R=True");
    }

    void SetOptions(const std::string& options) { CHECK(Run("tlHarkleOptions", {1, options}) == "R=True"); }

    void Raise(std::string_view name) { SHChangeNotify(SHCNE_CREATE, SHCNF_PATHA, FullPath(name)->c_str(), nullptr); }

    // For what Wine's shell refuses to raise.
    static void Send(LONG mask, const void* first = nullptr, const void* second = nullptr)
    {
        const void* lists[] = {first, second};
        SendMessageA(HiddenWindow(), WM_USER + 1, reinterpret_cast<WPARAM>(lists), mask);
    }

    std::string Delivered()
    {
        PumpMessages();
        return TakeTrace();
    }

    bool Reports(std::string_view name)
    {
        Raise(name);
        return !Delivered().empty();
    }

    // From now on, collects the names of the new files that are reported.
    std::shared_ptr<std::string> CollectNames(std::function<void()> then = [] {})
    {
        const auto names = std::make_shared<std::string>();
        Subroutines["FileCreate"] = [=, this] {
            *names += GetVariable("A").substr(Folder.size() + 1);
            then();
        };
        return names;
    }
};

} // namespace

TEST_CASE_FIXTURE(PluginTest, "watchers are numbered, and no number comes twice")
{
    const std::string unknown = Reported(R"(Invalid object instance by ID "2")");
    CheckCases({
        {"tlHarkleCreate", {}, "R=1"},
        {"tlHarkleCreate", {}, "R=2"},
        {"tlHarkleDestroy", {" $2"}, "R=True"},
        {"tlHarkleDestroy", {2}, "R=False (false)"},
        {"tlHarkleDestroy", {"1 "}, InvalidArguments("tlHarkleDestroy")},
        {"tlHarkleOptions", {2, ""}, unknown},
        {"tlHarkleEvents", {2, ""}, unknown},
        {"tlOnHarkleImageListChange", {2, "S", "Id"}, unknown},
        {"tlOnHarkleFileRename", {nullptr, "S", "Id", "A", "B"}, InvalidArguments("tlOnHarkleFileRename")},
        {"tlHarkleOptions", {1, " "}, "R=True"},
        {"tlHarkleDestroyAll", {}, ""},
        {"tlHarkleDestroy", {1}, "R=False (false)"},
        {"tlHarkleCreate", {}, "R=3"},
    });

    Subroutines["OnTolvaneActionError"] = [] {};
    CHECK(Run("tlHarkleDestroy", {"x"}).find("PluginName=tlHarkle;") != std::string::npos);
}

TEST_CASE_FIXTURE(WatcherTest, "every kind reaches its own subroutine")
{
    const std::string first = MakeFile("a"), second = MakeFile("b");
    std::vector<Kind> kinds(std::begin(QueuedKinds), std::end(QueuedKinds));
    kinds.push_back(Attributes);
    for (const Kind& kind : kinds)
        Bind(kind);

    for (const Kind& kind : kinds)
    {
        INFO(std::string(kind.Key));
        LONG registeredMask = 0;
        FAKE_IN(Watcher().Module(), SHChangeNotifyRegister, [&](HWND window, int sources, LONG mask, auto... rest) {
            CHECK(sources == 3);
            return SHChangeNotifyRegister(window, sources, registeredMask = mask, rest...);
        });
        Watch(kind);
        CHECK(registeredMask == kind.Mask);

        // Only a rename has a second item; an attribute change gets an empty one.
        const bool rename = kind.Mask & (SHCNE_RENAMEITEM | SHCNE_RENAMEFOLDER);
        if (kind.Mask == SHCNE_ASSOCCHANGED)
            NotifyAssociationsChanged();
        else
            SHChangeNotify(kind.Mask, SHCNF_PATHA, first.c_str(), rename ? second.c_str() : nullptr);

        const std::string secondPath = rename ? "B=" + second + "; " : kind.Mask == Attributes.Mask ? "B=; " : "";
        CHECK(Delivered() ==
              Concat("Id=1; ", kind.Paths > 0 ? "A=" + first + "; " : "", secondPath, "<GoSub \"", kind.Hook, "\">"));
    }

    // Windows may give a deletion a second item; Wine never does.
    Send(FileDelete.Mask, PathToPidl(first).Get(), PathToPidl(second).Get());
    CHECK(Delivered() == Concat("Id=1; A=", first, "; B=", second, "; <GoSub \"FileDelete\">"));
}

TEST_CASE_FIXTURE(WatcherTest, "the shell's own file operations are reported")
{
    MakeFile("old");
    Watch(FileRename);
    SHFILEOPSTRUCTA operation{nullptr, FO_RENAME, "C:\\scratch\\old\0", "C:\\scratch\\new\0", FOF_NO_UI};
    REQUIRE(SHFileOperationA(&operation) == 0);
    CHECK(Delivered() == R"(Id=1; A=C:\scratch\old; B=C:\scratch\new; <GoSub "FileRename">)");

    Watch(FileCreate);
    operation = {nullptr, FO_COPY, "C:\\scratch\\new\0", "C:\\scratch\\copy\0", FOF_NO_UI};
    REQUIRE(SHFileOperationA(&operation) == 0);
    CHECK(Delivered() == R"(Id=1; A=C:\scratch\copy; <GoSub "FileCreate">)");
}

TEST_CASE_FIXTURE(WatcherTest, "free space names its drives")
{
    Watch(FreeSpace);
    const auto send = [&](DWORD drives) {
        const WORD list[] = {6, LOWORD(drives), HIWORD(drives), 0};
        Send(FreeSpace.Mask, list);
        return Delivered();
    };
    const std::string none = R"(B=0; Id=1; <GoSub "DriveSpaceChange">)";
    CHECK(send(0x82000005) == R"(B=0; Id=1; A0=A; A1=C; A2=Z; B=3; <GoSub "DriveSpaceChange">)");
    CHECK(send(0) == none);
    Send(FreeSpace.Mask);
    CHECK(Delivered() == none);
}

TEST_CASE_FIXTURE(WatcherTest, "a notification with many bits and no items")
{
    std::string fired, expected;
    std::vector<Kind> kinds(std::begin(QueuedKinds), std::end(QueuedKinds));
    kinds.push_back(FreeSpace);
    for (const Kind& kind : kinds)
    {
        Bind(kind);
        Subroutines[kind.Hook] = [&, name = kind.Hook] { fired += Concat(name, GetVariable("A"), ' '); };
        expected += Concat(kind.Hook, ' ');
    }
    Send(~Attributes.Mask);
    CHECK(fired == "");
    Delivered();
    CHECK(fired == expected);

    Bind(Attributes);
    Send(~0);
    CHECK(TakeTrace() == R"(Id=1; A=; B=; <GoSub "AttributeChange">)");
    CHECK(Delivered() == "");
}

TEST_CASE_FIXTURE(WatcherTest, "options")
{
    MakeFile("a=b\\file");
    SetOptions("WatchSubfolders=0");
    CHECK_FALSE(Reports("a=b\\new"));
    SetOptions("WatchSubFolders=1; WatchSubfolders=1;WatchSubfolders=1=1;Active");
    CHECK_FALSE(Reports("a=b\\new"));
    SetOptions("WatchSubfolders=Checked");
    CHECK(Reports("a=b\\new"));
    SetOptions("Active=1 ");
    CHECK_FALSE(Reports("new"));

    CHECK(Run("tlHarkleOptions", {1, "WatchFolder=C:\\scratch\\missing;Active=1"}) == "R=False (false)");
    CHECK(Reports("new"));
    SetOptions("WatchFolder=" + PathOf("a=b"));
    CHECK_FALSE(Reports("new"));
    CHECK(Reports("a=b\\new"));
    SetOptions("WatchFolder=C:");
    CHECK(Reports("new"));
}

TEST_CASE_FIXTURE(WatcherTest, "a folder that the shell cannot parse leaves the earlier one watched")
{
    MakeFile("relative\\file");
    CHECK(Run("tlHarkleOptions", {1, "WatchFolder=relative;Active=0"}) == Raised("Invalid folder"));
    Watch(FileCreate);
    CHECK(Reports("new"));
    CHECK_FALSE(Reports("..\\outside"));
}

TEST_CASE_FIXTURE(WatcherTest, "events, and what a watcher needs before it reports")
{
    const auto reportsWith = [&](const char* events) {
        CHECK(Run("tlHarkleEvents", {1, events}) == "R=True");
        return Reports("new");
    };
    CHECK(reportsWith(" "));
    CHECK_FALSE(reportsWith("FileCreate;filecreate=1; FileCreate=1;FileCreate=1=1;FileDelete=1"));
    CHECK(reportsWith("FileCreate=0;FileDelete=1"));

    Subroutines.clear();
    Raise("new");
    CHECK(Delivered() == R"(Id=1; A=C:\scratch\new)");

    Run("tlHarkleDestroyAll");
    Run("tlHarkleEvents", {ResultOf("tlHarkleCreate"), "FileCreate=1"});
    CHECK(Run("tlHarkleOptions", {2, "Active=1;WatchSubfolders=1"}) == "R=True");
    CHECK_FALSE(Reports("without a folder"));
}

TEST_CASE_FIXTURE(WatcherTest, "a limit of n lets n + 1 notifications wait")
{
    const std::pair<const char*, const char*> cases[] = {{"1", "ab"}, {"x", "abcdef"}, {"-1", ""}, {"0", "abcdefgh"}};
    for (const auto& [limit, expected] : cases)
    {
        SetOptions(Concat("MaxNotifications=", limit));
        const auto names = CollectNames();
        for (const char name : std::string("abcdefgh"))
            Raise({&name, 1});
        Delivered();
        CHECK(*names == expected);
    }
}

TEST_CASE_FIXTURE(WatcherTest, "a subroutine that lets messages run does not disturb the order")
{
    const auto names = CollectNames([this] {
        if (GetVariable("A").ends_with('a'))
            Raise("c");
        Note("enter");
        PumpMessages();
        Note("leave");
    });
    Tracing = false;
    Raise("a");
    Raise("b");
    CHECK(Delivered() == "enter; leave; enter; leave; enter; leave");
    CHECK(*names == "abc");
}

TEST_CASE_FIXTURE(WatcherTest, "a subroutine may destroy its own watcher")
{
    std::string line;
    SUBCASE("by number")
    {
        line = R"(tlHarkleDestroy "1" "[R]")";
    }
    SUBCASE("with all others")
    {
        line = "tlHarkleDestroyAll";
    }

    Bind(FileDelete);
    Bind(Attributes);
    int calls = 0;
    Subroutines["FileDelete"] = Subroutines["AttributeChange"] = [&] { ++calls; };
    Subroutines["FileCreate"] = [&] {
        ++calls;
        PlayLine(line);
        CHECK(HiddenWindow());
        Send(SHCNE_ATTRIBUTES);
        Raise("late");
        PumpMessages();
    };
    Send(SHCNE_CREATE | SHCNE_DELETE);
    Raise("queued");
    Delivered();
    CHECK(calls == 1);
    CHECK_FALSE(HiddenWindow());
}

TEST_CASE_FIXTURE(WatcherTest, "a failure inside one delivery does not stop the queue")
{
    const auto names = CollectNames();
    Raise("a");
    Raise("b");
    Raise("c");
    int calls = 0;
    FAKE_IN(Watcher().Module(), SHGetDesktopFolder, [&](IShellFolder** folder) {
        if (++calls == 2)
            RaiseOwnException(); // as a shell extension may
        return calls == 1 ? E_OUTOFMEMORY : SHGetDesktopFolder(folder);
    });
    Delivered();
    CHECK(Reports("d"));
    CHECK(*names == "cd");
}

TEST_CASE_FIXTURE(WatcherTest, "a subroutine that raises stops neither the queue nor the unloading")
{
    const auto names = CollectNames([this] {
        CHECK(ControlWord() == 0x1332);
        SetControlWord(0x0C7F);
        RaiseOwnException();
    });
    for (const char* name : {"a", "b", "c", "d"})
        Raise(name);
    Delivered();
    CHECK(Reports("e"));
    CHECK(*names == "abcde");

    Bind(Attributes);
    Subroutines["AttributeChange"] = RaiseOwnException;
    Send(SHCNE_ATTRIBUTES);
    CHECK(ControlWord() == 0x1332);
    UnloadAll();
    CHECK_FALSE(HiddenWindow());
}

TEST_CASE_FIXTURE(WatcherTest, "unloading leaves nothing behind")
{
    static int deregistered;
    const auto count = [](ULONG id) WINAPI { return deregistered += SHChangeNotifyDeregister(id); };
    const HMODULE module = Watcher().Module();
    ReplaceImport(module, "SHChangeNotifyDeregister", reinterpret_cast<void*>(+count));
    Raise("queued");
    UnloadAll();

    WNDCLASSA windowClass;
    CHECK(deregistered == 1);
    CHECK_FALSE(HiddenWindow());
    CHECK_FALSE(GetClassInfoA(module, "TShellNotification", &windowClass));
    CHECK(Delivered() == "");
    Reload();
    CHECK(ResultOf("tlHarkleCreate") == "1");
}

TEST_CASE_FIXTURE(WatcherTest, "a burst of 10,000 arrives whole and in order")
{
    Tracing = false;
    const auto names = CollectNames();
    std::string expected;
    for (int number = 0; number < 10'000; ++number)
    {
        Raise(Format("%d,", number));
        expected += Format("%d,", number);
    }
    Delivered();
    CHECK((*names == expected));
}

} // namespace tl
