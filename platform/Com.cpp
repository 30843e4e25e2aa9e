#include "platform/Com.h"

#include "platform/CodePage.h"
#include "platform/Errors.h"
#include "platform/Format.h"

namespace tl
{

void QueryInterface(IUnknown* object, REFIID id, void** result)
{
    CheckHResult(object->QueryInterface(id, result));
}

std::string GuidToText(REFGUID guid)
{
    UniqueTaskMemory<LPOLESTR> text;
    CheckHResult(StringFromCLSID(guid, text.Put()));
    return WideToAnsi(text.Get());
}

std::string ComErrorText(HRESULT result)
{
    const std::string text = SystemErrorText(result);
    return text.empty() ? "OLE error " + ToHex(result, 8) : text;
}

} // namespace tl
