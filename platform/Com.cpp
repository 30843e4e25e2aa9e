#include "platform/Com.h"

#include "platform/CodePage.h"
#include "platform/Errors.h"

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

} // namespace tl
