#include "utility/files/DriveInformation.h"

#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Format.h"

#include <winioctl.h>

#include <algorithm>

namespace tl
{

namespace
{

// A device may claim any size; none needs this much.
constexpr DWORD LargestDescriptor = 64 << 10;

std::string QueryDescriptor(HANDLE device, std::size_t capacity)
{
    STORAGE_PROPERTY_QUERY query{};
    query.PropertyId = StorageDeviceProperty;
    query.QueryType = PropertyStandardQuery;

    std::string descriptor(std::max(capacity, sizeof query), '\0');
    DWORD length = 0;
    CheckWin32(DeviceIoControl(device, IOCTL_STORAGE_QUERY_PROPERTY, &query, sizeof query, descriptor.data(),
                               descriptor.size(), &length, nullptr));
    return descriptor.substr(0, length);
}

// `field` holds the offset of the text.
std::string TextOf(const std::string& descriptor, std::size_t field)
{
    const DWORD offset = RecordAt<DWORD>(descriptor, field).value_or(0);
    return offset != 0 && offset < descriptor.size() ? descriptor.c_str() + offset : "";
}

} // namespace

DriveStorageInfo GetDriveStorageInfo(char letter)
{
    const UniqueHandle device =
        CheckWin32(TryOpenFile(Concat(R"(\\.\)", letter, ':'), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE));

    const auto header = RecordAt<STORAGE_DESCRIPTOR_HEADER>(QueryDescriptor(device.Get(), 0), 0);
    if (!header || header->Size > LargestDescriptor)
        throw ESystemError(ERROR_INVALID_DATA);

    const std::string descriptor = QueryDescriptor(device.Get(), header->Size);
    return {TextOf(descriptor, offsetof(STORAGE_DEVICE_DESCRIPTOR, VendorIdOffset)),
            TextOf(descriptor, offsetof(STORAGE_DEVICE_DESCRIPTOR, ProductIdOffset)),
            TextOf(descriptor, offsetof(STORAGE_DEVICE_DESCRIPTOR, SerialNumberOffset))};
}

} // namespace tl
