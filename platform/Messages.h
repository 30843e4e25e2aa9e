#pragma once

#include <functional>

namespace tl
{

// Both stop at WM_QUIT and post it again, so that the host's own loop still sees it. An exception that a
// window procedure raises goes on from here as EExternalException.

// Dispatches the thread's waiting messages. Any script may run meanwhile.
void PumpMessages();

// Dispatches messages, waiting for them, until `finished` says so.
void RunMessageLoop(const std::function<bool()>& finished);

} // namespace tl
