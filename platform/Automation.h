#pragma once

#include "platform/Com.h"
#include "platform/ZStringView.h"

#include <oleauto.h>

#include <vector>

namespace tl
{

// A value of late-bound automation: a text, a number or an object. Every failure raises, with the object's own
// description of it when there is one.
class Variant
{
public:
    Variant() noexcept { VariantInit(&value_); }
    Variant(std::int32_t number) noexcept;
    Variant(const char* text);
    Variant(Variant&& other) noexcept;
    ~Variant() { VariantClear(&value_); }

    [[nodiscard]] static Variant CreateObject(ZStringView progId);

    // Calls a method or reads a property of this object.
    Variant Call(const wchar_t* member, std::initializer_list<Variant> arguments = {}) const;

    // The items of this collection, at most `limit` of them.
    [[nodiscard]] std::vector<Variant> Items(std::size_t limit = SIZE_MAX) const;

    [[nodiscard]] bool IsEmpty() const noexcept; // a nil object too
    [[nodiscard]] std::string ToText() const;
    [[nodiscard]] std::int32_t ToNumber() const;

private:
    [[nodiscard]] Variant ConvertedTo(VARTYPE type) const;

    template <class Interface>
    [[nodiscard]] ComPtr<Interface> As() const;

    [[nodiscard]] Variant Invoke(DISPID member, std::initializer_list<Variant> arguments) const;

    VARIANT value_;
};

} // namespace tl
