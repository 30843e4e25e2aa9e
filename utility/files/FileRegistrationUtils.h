#pragma once

#include "platform/ZStringView.h"

#include <string>

namespace tl
{

// Ties an extension to a program for the current user. What was written before a failure stays.
struct TFileRegistrationHelper
{
    std::string ProgID;
    std::string ExePath;
    std::string FriendlyTypeName;
    std::string Extension;

    // Both need usable key names: with a blank one they would act on the root of all the user's classes.
    [[nodiscard]] bool Register() const;
    [[nodiscard]] bool Unregister() const;
};

[[nodiscard]] bool IsProgIdRegistered(ZStringView progId);
[[nodiscard]] bool IsUsableKeyName(std::string_view name);

} // namespace tl
