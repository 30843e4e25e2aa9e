#include "tests/support/PluginTest.h"

#include <bit>

namespace tl
{

TEST_CASE_FIXTURE(PluginTest, "drive types and lists")
{
    CheckCases({
        {"tlDriveType", {" c:\\ "}, "R=DRIVE_FIXED"},
        {"tlDriveType", {"Q"}, "R=DRIVE_NO_ROOT_DIR"},
        {"tlDriveType", {":\\"}, InvalidArguments("tlDriveType")},
        {"tlDriveType", {"CD"}, InvalidArguments("tlDriveType")},
        {"tlSystemDrives", {"DRIVE_RAMDISK", "L", "N"}, ""},
        {"tlSystemDrives", {"DRIVE_NO_ROOT_DIR", "L", "N"}, Raised(R"(Invalid "tlSystemDrives" action arguments)")},
    });
    const int last = std::popcount(GetLogicalDrives()) - 1;
    CHECK(Run("tlSystemDrives", {"DRIVE_ALL", "L", "N"}).ends_with(Format("; L%d=Z:\\; N=%d", last, last)));
    CHECK(Run("tlSystemDrives", {"DRIVE_FIXED", "L", "N"}).starts_with("L0=C:\\; "));
}

TEST_CASE_FIXTURE(PluginTest, "drive space")
{
    ULARGE_INTEGER realTotal;
    GetDiskFreeSpaceExA("C:\\", nullptr, &realTotal, nullptr);
    CHECK(ResultOf("tlDriveTotalSpace", {"c"}) == ToDecimal(realTotal.QuadPart));
    CHECK(IsReported(Run("tlDriveFreeSpace", {"Q"})));
    CHECK(Run("tlDriveUsedSpace", {"C:"}) == InvalidArguments("tlDriveUsedSpace"));

    // The real figures change from one moment to the next.
    FAKE(GetDiskFreeSpaceExA, [](const char*, ULARGE_INTEGER* free, ULARGE_INTEGER* total, ULARGE_INTEGER*) {
        free->QuadPart = 5'000'000'000;
        total->QuadPart = 12'000'000'000;
        return TRUE;
    });
    CHECK(ResultOf("tlDriveFreeSpace", {"C"}) == "5000000000");
    CHECK(ResultOf("tlDriveUsedSpace", {"C"}) == "7000000000");
}

TEST_CASE_FIXTURE(PluginTest, "a device's texts are read within what it really sent")
{
    CHECK(Run("tlDriveVendorId", {"C:"}).starts_with("R="));
    CHECK(IsReported(Run("tlDriveProductId", {"Q"})));
    CHECK(Run("tlDriveSerialNumber", {""}) == InvalidArguments("tlDriveSerialNumber"));

    // Size at 4; offsets of the vendor at 12, the product at 16 and the serial number at 24.
    std::array<DWORD, 7> head{};
    std::string tail;
    FAKE(DeviceIoControl, [&](HANDLE, DWORD, void*, DWORD, void* out, DWORD capacity, DWORD* length, OVERLAPPED*) {
        memset(out, '!', capacity);
        *length = Concat(BytesOf(head), tail).copy(static_cast<char*>(out), capacity);
        return TRUE;
    });
    const auto texts = [&] {
        return Concat(ResultOf("tlDriveVendorId", {"C"}), '|', ResultOf("tlDriveProductId", {"C"}), '|',
                      ResultOf("tlDriveSerialNumber", {"C"}));
    };

    tail = std::string(" Maker \0Stick\0"
                       "123",
                       17);
    head = {0, 100, 0, 28, 36, 0, 42};
    CHECK(texts() == "Maker|Stick|123");
    head = {0, 100, 0, 0, 45, 0, 0xFFFFFFFF};
    CHECK(texts() == "||");
    head = {0, 1, 0, 4, 4, 0, 4};
    CHECK(texts() == "||");
    head[1] = 0xFFFFFFFF;
    CHECK(Run("tlDriveVendorId", {"C"}) == SystemFailure(ERROR_INVALID_DATA));
}

} // namespace tl
