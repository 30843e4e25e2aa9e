#pragma once

#include <windows.h>

#include <cstdint>
#include <utility>

namespace tl
{

// The owner of one handle of any kind. Win32 says "none" with 0 or with all bits set, depending on the call;
// both make an empty owner. Closing leaves the thread's last error alone.
template <class Handle, auto Close>
class Unique
{
public:
    Unique() noexcept = default;
    explicit Unique(Handle handle) noexcept : handle_((std::intptr_t)handle == -1 ? Handle{} : handle) {}
    Unique(Unique&& other) noexcept : handle_(other.Detach()) {}
    ~Unique() { Reset(); }

    Unique& operator=(Unique other) noexcept
    {
        std::swap(handle_, other.handle_);
        return *this;
    }

    explicit operator bool() const noexcept { return handle_ != Handle{}; }
    Handle operator->() const noexcept { return handle_; }
    [[nodiscard]] Handle Get() const noexcept { return handle_; }
    Handle Detach() noexcept { return std::exchange(handle_, Handle{}); }

    // For an out-parameter.
    [[nodiscard]] Handle* Put() noexcept
    {
        Reset();
        return &handle_;
    }

    void Reset() noexcept
    {
        if (!*this)
            return;
        const DWORD lastError = GetLastError();
        Close(Detach());
        SetLastError(lastError);
    }

private:
    Handle handle_{};
};

using UniqueHandle = Unique<HANDLE, CloseHandle>;
using UniqueSearch = Unique<HANDLE, FindClose>;
using UniqueModule = Unique<HMODULE, FreeLibrary>;
using UniqueGlobal = Unique<HGLOBAL, GlobalFree>;
using UniqueIcon = Unique<HICON, DestroyIcon>;
using UniqueKey = Unique<HKEY, RegCloseKey>;

template <class Handle>
using UniqueGdiObject = Unique<Handle, DeleteObject>;

// Runs a clean-up that has no handle to hang on.
template <class CleanUp>
class [[nodiscard]] ScopeExit
{
public:
    explicit ScopeExit(CleanUp cleanUp) : cleanUp_(std::move(cleanUp)) {}
    ScopeExit(const ScopeExit&) = delete;
    ~ScopeExit() { cleanUp_(); }

private:
    CleanUp cleanUp_;
};

} // namespace tl
