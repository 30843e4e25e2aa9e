#pragma once

#include "platform/Handles.h"

namespace tl
{

inline void ReleaseWindowDC(HDC dc) noexcept
{
    ReleaseDC(WindowFromDC(dc), dc);
}

using WindowDC = Unique<HDC, ReleaseWindowDC>; // from GetDC or GetWindowDC
using MemoryDC = Unique<HDC, DeleteDC>;

// Selects the object for as long as the result lives.
[[nodiscard]] inline auto SelectInto(HDC dc, HGDIOBJ object)
{
    return ScopeExit([dc, previous = SelectObject(dc, object)] { SelectObject(dc, previous); });
}

} // namespace tl
