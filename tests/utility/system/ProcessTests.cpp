#include "platform/CodePage.h"
#include "platform/Modules.h"
#include "tests/support/PluginTest.h"

#include <tlhelp32.h>

namespace tl
{

namespace
{

struct Child
{
    explicit Child(std::string_view commandLine = "child",
                   const std::wstring& program = AnsiToWide(BuiltFixture("child.exe")))
    {
        STARTUPINFOW startup{sizeof startup};
        PROCESS_INFORMATION started;
        REQUIRE(CreateProcessW(program.c_str(), AnsiToWide(commandLine).data(), nullptr, nullptr, false, 0, nullptr,
                               nullptr, &startup, &started));
        CloseHandle(started.hThread);
        Process = UniqueHandle(started.hProcess);
        ID = started.dwProcessId;
    }

    ~Child() { TerminateProcess(Process.Get(), 1); }

    [[nodiscard]] bool Ends() const
    {
        return WaitUntil([&] { return WaitForSingleObject(Process.Get(), 0) == WAIT_OBJECT_0; });
    }

    UniqueHandle Process;
    DWORD ID;
};

} // namespace

TEST_CASE_FIXTURE(PluginTest, "a process is listed with its path and owner")
{
    const Child child;
    const auto field = [&](const char* name) {
        for (int number = 1; number <= std::stoi(GetVariable("N")); ++number)
        {
            if (GetVariable(Format("P%d.ID", number)) == ToDecimal(child.ID))
                return GetVariable(Format("P%d.%s", number, name));
        }
        return std::string("not listed");
    };
    CHECK(WaitUntil([&] { return ResultOf("tlRunningProcesses", {"P", "N"}) == "True" && field("Path") != ""; }));

    char user[256];
    DWORD size = sizeof user;
    GetUserNameA(user, &size);
    CHECK(field("Name") == "child.exe");
    CHECK(field("Path") == BuiltFixture("child.exe"));
    CHECK(field("FullName") == field("Path"));
    CHECK(field("User") == std::string(user));
    CHECK(field("Domain") != "");
    CHECK_FALSE(Variables.contains("P0.ID"));

    DWORD moduleError = ERROR_NO_MORE_FILES;
    FAKE(Module32FirstW, [&](auto...) { return Failing(moduleError)(); });
    CHECK(ResultOf("tlRunningProcesses", {"P", "N"}) == "True");
    CHECK(field("FullName") == "child.exe");
    moduleError = ERROR_PARTIAL_COPY;
    CHECK(Run("tlRunningProcesses", {"P", "N"}) == SystemFailure(moduleError));
}

TEST_CASE_FIXTURE(PluginTest, "processes are found and ended by name")
{
    const Child first, second, third;
    CHECK(Run("tlIsRunningProcess", {"CHILD.exe"}) == "R=True");
    CHECK(Run("tlIsRunningProcess", {"child"}) == "R=False (false)");
    CHECK(Run("tlKillProgram", {"child"}) == SystemFailure(ERROR_NO_MORE_FILES));
    {
        FAKE(OpenProcess, [&](DWORD access, BOOL inherit, DWORD id) {
            return id == third.ID ? OpenProcess(access, inherit, id) : Failing<HANDLE>(ERROR_ACCESS_DENIED)();
        });
        CHECK(Run("tlKillProgram", {"child.exe"}) == SystemFailure(ERROR_ACCESS_DENIED));
        CHECK(third.Ends());
    }
    CHECK(Run("tlKillProgram", {"Child.EXE"}) == "R=True");
    CHECK((first.Ends() && second.Ends()));
}

TEST_CASE_FIXTURE(PluginTest, "a process that ends by itself after it was listed counts as ended")
{
    std::optional<Child> child;
    const auto end = [&] { REQUIRE((TerminateProcess(child->Process.Get(), 0) && child->Ends())); };
    {
        child.emplace();
        FAKE(OpenProcess, [&](auto... arguments) {
            if (child)
                end();
            child.reset();
            return OpenProcess(arguments...);
        });
        CHECK(Run("tlKillProgram", {"child.exe"}) == "R=True");
    }

    // Windows refuses to end a process that is ending; Wine does not.
    child.emplace();
    bool ending = false;
    FAKE(TerminateProcess, [&](auto...) {
        if (ending)
            end();
        return Failing(ERROR_ACCESS_DENIED)();
    });
    CHECK(Run("tlKillProgram", {"child.exe"}) == SystemFailure(ERROR_ACCESS_DENIED));
    ending = true;
    CHECK(Run("tlKillProgram", {"child.exe"}) == "R=True");
}

TEST_CASE_FIXTURE(PluginTest, "a program's name with a look-alike is not taken for another")
{
    const wchar_t* program = L"C:\\windows\\temp\\\uFF43hild.exe";
    REQUIRE(CopyFileW(AnsiToWide(BuiltFixture("child.exe")).c_str(), program, false));
    const Child child("child", program);
    CHECK(Run("tlKillProgram", {"child.exe"}) == SystemFailure(ERROR_NO_MORE_FILES));
    CHECK(WaitUntil([&] {
        return Run("tlRunningProcesses", {"P", "N"}).find(R"(.Path=C:\windows\temp\?hild.exe;)") != std::string::npos;
    }));
}

TEST_CASE_FIXTURE(PluginTest, "the program that started the publication")
{
    REQUIRE(Child("child parent.txt").Ends());
    CHECK(ReadWholeFile("parent.txt") == "True|" + ModulePath(nullptr) + "|True");

    FAKE(OpenProcess, Failing<HANDLE>(ERROR_ACCESS_DENIED));
    CHECK(Run("tlPublicationParent", {"A", "B"}) == "A=False; B=; R=True");
    FAKE(CreateToolhelp32Snapshot, Failing(ERROR_OUTOFMEMORY, INVALID_HANDLE_VALUE));
    CHECK(Run("tlPublicationParent", {"A", "B"}) == SystemFailure(ERROR_OUTOFMEMORY));
}

} // namespace tl
