#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tl
{

struct TNbpAction
{
    std::string Name;
    std::string Hint;
    std::string Category;
    std::uint8_t ParamCount;
};

using TNbpActions = std::vector<TNbpAction>;

// What a plug-in file tells a host about itself.
struct TNbpFile
{
    std::string Name;
    std::string Author;
    std::string Hint;
    TNbpActions Actions;

    // Loads the file, which runs its code, asks it and frees it again. Raises on any failure.
    [[nodiscard]] static TNbpFile Load(const std::string& fileName);
};

} // namespace tl
