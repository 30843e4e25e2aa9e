#include "platform/CodePage.h"
#include "tests/support/PluginTest.h"

#include <oleauto.h>

namespace tl
{

namespace
{

// Wine has no printers. This one object is the locator, the services, the collection, its enumerator and every printer.
struct FakeWmi final : IDispatch, IEnumVARIANT
{
    HRESULT WINAPI QueryInterface(REFIID id, void** result) override
    {
        *result = id == IID_IEnumVARIANT ? static_cast<void*>(static_cast<IEnumVARIANT*>(this))
                                         : static_cast<IDispatch*>(this);
        AddRef();
        return S_OK;
    }

    ULONG WINAPI AddRef() override { return ++References; }
    ULONG WINAPI Release() override { return --References; }
    HRESULT WINAPI GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT WINAPI GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT WINAPI Skip(ULONG) override { return E_NOTIMPL; }
    HRESULT WINAPI Reset() override { return E_NOTIMPL; }
    HRESULT WINAPI Clone(IEnumVARIANT**) override { return E_NOTIMPL; }

    HRESULT WINAPI GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID, DISPID* id) override
    {
        Member = WideToAnsi(names[0]);
        *id = 1;
        return S_OK;
    }

    HRESULT WINAPI Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT* result, EXCEPINFO* failure,
                          UINT*) override
    {
        if (id == DISPID_NEWENUM)
        {
            Fetched = Named = 0;
            return Self(result);
        }
        Calls += Member;
        for (UINT index = params->cArgs; index-- > 0;)
        {
            const VARIANT& argument = params->rgvarg[index];
            Calls += '|' + (argument.vt == VT_BSTR ? WideToAnsi(argument.bstrVal) : ToDecimal(argument.lVal));
        }
        Calls += ' ';

        if (Member == "Get" && Printers.empty())
        {
            failure->bstrDescription = SysAllocString(L"Not found");
            return DISP_E_EXCEPTION;
        }
        if (Member == "SetDefaultPrinter")
        {
            result->vt = VT_I4;
            result->lVal = Refusal;
            return S_OK;
        }
        if (Member != "DeviceID" && Member != "Name")
            return Self(result);
        result->vt = VT_BSTR;
        result->bstrVal = SysAllocString(Printers[Named++]);
        return S_OK;
    }

    HRESULT WINAPI Next(ULONG, VARIANT* item, ULONG* count) override
    {
        *count = Fetched++ < Printers.size();
        return *count ? Self(item) : S_FALSE;
    }

    HRESULT Self(VARIANT* result)
    {
        result->vt = VT_DISPATCH;
        return QueryInterface(IID_IDispatch, &result->byref);
    }

    std::vector<const wchar_t*> Printers{L"First", L"Second"};
    int Refusal = 0;
    int References = 0;
    std::size_t Fetched = 0, Named = 0;
    std::string Member, Calls;
};

} // namespace

TEST_CASE_FIXTURE(PluginTest, "a system without printers")
{
    CHECK(Run("tlGetPrintersList", {"N", "L"}) == "N=0; L=False");
    CHECK(Run("tlGetDefaultPrinter") == "R=");
    CHECK(IsRaised(Run("tlSetDefaultPrinter", {"None"})));
}

TEST_CASE_FIXTURE(PluginTest, "listing printers and changing the default")
{
    FakeWmi wmi;
    FAKE(CoCreateInstance,
         [&](REFCLSID, IUnknown*, DWORD, REFIID id, void** result) { return wmi.QueryInterface(id, result); });
    FAKE(SendMessageTimeoutA, [&](HWND window, UINT message, auto... rest) {
        Note(window == HWND_BROADCAST && message == WM_WININICHANGE ? "broadcast" : "?");
        return SendMessageTimeoutA(window, message, rest...);
    });
    const auto callsWere = [&](const char* calls) {
        CHECK(std::exchange(wmi.Calls, "") == Concat("ConnectServer|localhost|root\\CIMV2|| ", calls));
    };

    CHECK(Run("tlGetPrintersList", {"N", "L"}) == "N=1; L0=First; N=1; L1=Second");
    callsWere("ExecQuery|SELECT DeviceID FROM Win32_Printer|WQL|32 DeviceID DeviceID ");
    CHECK(Run("tlGetDefaultPrinter") == "R=First");
    callsWere("ExecQuery|SELECT * FROM Win32_Printer Where Default = True|WQL|32 Name ");
    CHECK(Run("tlSetDefaultPrinter", {R"(\\server\a"b)"}) == "broadcast; R=True");
    callsWere(R"(Get|Win32_Printer.DeviceID="\\\\server\\a\"b" SetDefaultPrinter )");

    wmi.Refusal = ERROR_ACCESS_DENIED;
    CHECK(Run("tlSetDefaultPrinter", {"First"}) == SystemFailure(ERROR_ACCESS_DENIED));
    wmi.Printers.clear();
    CHECK(Run("tlSetDefaultPrinter", {"First"}) == Raised("Not found"));
    CHECK(wmi.References == 0);
}

} // namespace tl
