#pragma once

#include <string>

namespace tl
{

// What a storage device says about itself. A text that it does not give is empty.
struct DriveStorageInfo
{
    std::string VendorId;
    std::string ProductId;
    std::string SerialNumber;
};

// Raises ESystemError.
[[nodiscard]] DriveStorageInfo GetDriveStorageInfo(char letter);

} // namespace tl
