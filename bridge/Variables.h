#pragma once

#include "platform/ZStringView.h"

#include <string>

namespace tl
{

inline constexpr ZStringView LastErrorVariable = "LastError";

// Writing "LastError" also runs the publication's subroutine "OnTolvaneActionError", if it has one.
void SetHostVariable(ZStringView name, ZStringView value);
void SetHostArrayVariable(int index, std::string_view name, ZStringView value);

[[nodiscard]] std::string GetHostVariable(ZStringView name);
[[nodiscard]] std::string GetPublicationTitle();

void ClearHostVariables(std::string_view names);

// Defines the variable anew, which drops an earlier definition, and clears it.
void DefineHostVariable(std::string_view name);

} // namespace tl
