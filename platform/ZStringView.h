#pragma once

#include <string>
#include <string_view>

namespace tl
{

// A view of a text that is known to end in a zero byte, so that it can go straight to Win32. Nil reads as empty.
class ZStringView : public std::string_view
{
public:
    constexpr ZStringView(const char* text = nullptr) noexcept : std::string_view(text ? text : "") {}
    ZStringView(const std::string& text) noexcept : std::string_view(text) {}

    [[nodiscard]] constexpr const char* c_str() const noexcept { return data(); }

    void remove_suffix(size_type) = delete;
};

} // namespace tl
