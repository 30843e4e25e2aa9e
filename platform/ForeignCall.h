#pragma once

#include <functional>

namespace tl
{

// Runs `call`, which enters code that is not ours. When that code faults, raises or aborts, this raises
// an ordinary exception instead of letting the process end.
//
// No destructor runs between the fault and here, so `call` must keep whatever it owns outside itself.
void GuardForeignCall(const std::function<void()>& call);

} // namespace tl
