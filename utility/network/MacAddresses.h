#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tl
{

struct Adapters
{
    int Count;                            // may exceed the number of addresses
    std::vector<std::string> Addresses{}; // "00-1a-2b-3c-4d-5e"
};

// Asks NetBIOS, and for the local machine, whose name is empty, the interface table when that finds no adapter.
// Nothing when neither could be asked.
[[nodiscard]] std::optional<Adapters> GetMacAddresses(std::string_view machine);

} // namespace tl
