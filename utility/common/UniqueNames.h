#pragma once

#include <string>
#include <string_view>

namespace tl
{

[[nodiscard]] std::string NewGuidString();

// A path in the user's temporary folder that no file has. The extension comes without its period, or is blank.
[[nodiscard]] std::string UniqueTempFilePath(std::string_view extension);

// Such a path, whose file is deleted with this object if someone has made it by then.
class TemporaryFile
{
public:
    explicit TemporaryFile(std::string_view extension = {}) : Path(UniqueTempFilePath(extension)) {}
    TemporaryFile(const TemporaryFile&) = delete;
    ~TemporaryFile();

    const std::string Path;
};

} // namespace tl
