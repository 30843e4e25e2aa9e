#pragma once

#include "platform/Handles.h"

#include <windows.h>

#include <objbase.h>

#include <string>

namespace tl
{

// COM is the host's to initialise, never ours.

inline void ReleaseInterface(IUnknown* object) noexcept
{
    object->Release();
}

template <class Interface>
using ComPtr = Unique<Interface*, ReleaseInterface>;

template <class Pointer>
using UniqueTaskMemory = Unique<Pointer, CoTaskMemFree>;

// Raises ESystemError when the object lacks the interface.
void QueryInterface(IUnknown* object, REFIID id, void** result);

template <class Interface>
[[nodiscard]] ComPtr<Interface> QueryInterface(IUnknown* object)
{
    ComPtr<Interface> result;
    QueryInterface(object, IID_PPV_ARGS(result.Put()));
    return result;
}

// In braces, with upper-case digits.
[[nodiscard]] std::string GuidToText(REFGUID guid);

} // namespace tl
