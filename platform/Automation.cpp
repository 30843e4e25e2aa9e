#include "platform/Automation.h"

#include "platform/CodePage.h"
#include "platform/Errors.h"
#include "platform/FloatingPoint.h"
#include "platform/Format.h"

namespace tl
{

namespace
{

using UniqueBstr = Unique<BSTR, SysFreeString>;

[[noreturn]] void ThrowDescribed(EXCEPINFO& failure)
{
    if (failure.pfnDeferredFillIn)
        failure.pfnDeferredFillIn(&failure);
    const UniqueBstr source(failure.bstrSource), description(failure.bstrDescription), help(failure.bstrHelpFile);
    if (SysStringLen(description.Get()) > 0)
        throw std::runtime_error(WideToAnsi(description.Get()));
    throw ESystemError(failure.scode ? failure.scode : DISP_E_EXCEPTION);
}

} // namespace

Variant::Variant(std::int32_t number) noexcept
{
    value_.vt = VT_I4;
    value_.lVal = number;
}

Variant::Variant(const char* text)
{
    value_.vt = VT_BSTR;
    value_.bstrVal = SysAllocString(AnsiToWide(text).c_str());
    if (!value_.bstrVal)
        throw std::bad_alloc();
}

Variant::Variant(Variant&& other) noexcept : value_(other.value_)
{
    VariantInit(&other.value_);
}

Variant Variant::CreateObject(ZStringView progId)
{
    const MaskFloatingPointTraps masked;
    CLSID classId;
    ComPtr<IDispatch> object;
    HRESULT result = CLSIDFromProgID(AnsiToWide(progId).c_str(), &classId);
    if (SUCCEEDED(result))
        result =
            CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IID_PPV_ARGS(object.Put()));
    if (FAILED(result))
        throw std::runtime_error(Format("%s, ProgID: \"%s\"", DescribeError(result), progId));

    Variant created;
    created.value_.vt = VT_DISPATCH;
    created.value_.pdispVal = object.Detach();
    return created;
}

template <class Interface>
ComPtr<Interface> Variant::As() const
{
    if (IsEmpty() || (value_.vt != VT_DISPATCH && value_.vt != VT_UNKNOWN))
        throw ESystemError(DISP_E_TYPEMISMATCH);
    return QueryInterface<Interface>(value_.punkVal);
}

Variant Variant::Call(const wchar_t* member, std::initializer_list<Variant> arguments) const
{
    const MaskFloatingPointTraps masked;
    DISPID id;
    CheckHResult(As<IDispatch>()->GetIDsOfNames(IID_NULL, const_cast<LPOLESTR*>(&member), 1, LOCALE_USER_DEFAULT, &id));
    return Invoke(id, arguments);
}

Variant Variant::Invoke(DISPID member, std::initializer_list<Variant> arguments) const
{
    // Borrowed, and last first.
    std::vector<VARIANT> values;
    for (const Variant& argument : arguments)
        values.insert(values.begin(), argument.value_);
    DISPPARAMS params{values.data(), nullptr, values.size(), 0};

    Variant answer;
    EXCEPINFO failure{};
    const HRESULT result =
        As<IDispatch>()->Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD | DISPATCH_PROPERTYGET, &params,
                                &answer.value_, &failure, nullptr);
    if (result == DISP_E_EXCEPTION)
        ThrowDescribed(failure);
    CheckHResult(result);
    return answer;
}

std::vector<Variant> Variant::Items(std::size_t limit) const
{
    const MaskFloatingPointTraps masked;
    const auto enumerator = Invoke(DISPID_NEWENUM, {}).As<IEnumVARIANT>();
    std::vector<Variant> items;
    while (items.size() < limit)
    {
        Variant item;
        ULONG fetched = 0;
        const HRESULT result = enumerator->Next(1, &item.value_, &fetched);
        CheckHResult(result);
        if (result != S_OK)
            break;
        items.push_back(std::move(item));
    }
    return items;
}

bool Variant::IsEmpty() const noexcept
{
    return value_.vt == VT_EMPTY || ((value_.vt == VT_DISPATCH || value_.vt == VT_UNKNOWN) && !value_.punkVal);
}

std::string Variant::ToText() const
{
    const Variant text = ConvertedTo(VT_BSTR);
    return WideToAnsi({text.value_.bstrVal, SysStringLen(text.value_.bstrVal)});
}

std::int32_t Variant::ToNumber() const
{
    return ConvertedTo(VT_I4).value_.lVal;
}

Variant Variant::ConvertedTo(VARTYPE type) const
{
    Variant converted;
    CheckHResult(VariantChangeType(&converted.value_, const_cast<VARIANT*>(&value_), 0, type));
    return converted;
}

} // namespace tl
