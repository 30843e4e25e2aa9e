#include "host/Plugin.h"

#include "platform/Errors.h"
#include "platform/FloatingPoint.h"
#include "platform/Format.h"
#include "platform/Modules.h"
#include "platform/Paths.h"

namespace tl
{

namespace
{

struct RegisterCall
{
    FARPROC Target;
    const void* Eax;
    const void* Edx;
    const void* Ecx;
    int HasStackArgument;
    const void* StackArgument;
    int StackImbalance = 0; // out
};

[[gnu::naked, gnu::noipa]] std::uintptr_t CallInRegisters(RegisterCall*)
{
    asm(R"(
        push  %ebp
        mov   %esp, %ebp
        push  %ebx
        push  %esi
        mov   8(%ebp), %esi
        and   $-16, %esp
        sub   $4, %esp
        mov   %esp, %ebx
        cmpl  $0, 16(%esi)
        je    1f
        pushl 20(%esi)
    1:  mov   4(%esi), %eax
        mov   8(%esi), %edx
        mov   12(%esi), %ecx
        call  *(%esi)
        sub   %esp, %ebx
        mov   %ebx, 24(%esi)
        mov   -4(%ebp), %ebx
        mov   -8(%ebp), %esi
        leave
        ret)");
}

std::uintptr_t CallChecked(RegisterCall call)
{
    const std::uint16_t controlWord = GetControlWord();
    const std::uintptr_t result = CallInRegisters(&call);
    if (call.StackImbalance != 0)
        throw std::runtime_error("an export left the stack unbalanced");
    if (GetControlWord() != controlWord)
        throw std::runtime_error("an export changed the x87 control word");
    return result;
}

} // namespace

Plugin::Plugin(ZStringView path)
    : module_(CheckWin32(LoadLibraryA(path.c_str()))), execAction_(CheckWin32(GetProcAddress(Module(), "nbExecAction")))
{
}

std::uintptr_t Plugin::Call(const char* exportName, const void* eax, const void* edx, const void* ecx,
                            std::optional<const void*> onStack) const
{
    const FARPROC target = CheckWin32(GetProcAddress(Module(), exportName));
    return CallChecked({target, eax, edx, ecx, onStack.has_value(), onStack.value_or(nullptr)});
}

bool Plugin::Exec(int number, const char* const* params) const
{
    const std::uint8_t al =
        CallChecked({execAction_, reinterpret_cast<void*>(number), params, nullptr, false, nullptr});
    if (al > 1)
        throw std::runtime_error("nbExecAction gave neither true nor false");
    return al;
}

std::string BuiltPluginPath(std::string_view name)
{
    return FullPath(Concat(FolderPart(ModulePath(nullptr)), "..\\dist\\", name, ".nbr")).value();
}

} // namespace tl
