#include "utility/plugins/NbpFile.h"

#include "bridge/HostInterface.h"
#include "bridge/HostText.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/FloatingPoint.h"
#include "platform/ForeignCall.h"
#include "platform/Format.h"
#include "platform/Modules.h"
#include "platform/Paths.h"
#include "platform/Processes.h"
#include "utility/Resources.h"
#include "utility/common/UniqueNames.h"

#include <algorithm>
#include <array>

namespace tl
{

namespace
{

// The add-action callbacks have no context, so the reading under way is found through a global.
struct Collector
{
    TNbpActions& NbpActionList;
    std::string NbpCurrentCategory{};
    bool Complete = true;
};

Collector* nbpCollector;

// A row without a hint is a category.
void AddNbpAction(ZStringView name, ZStringView hint, int paramCount) noexcept
{
    if (!nbpCollector)
        return;
    Collector& collector = *nbpCollector;
    collector.Complete &= IgnoreFailure([&] {
        if (hint.empty())
            collector.NbpCurrentCategory = name;
        else
            collector.NbpActionList.push_back(
                {name.c_str(), hint.c_str(), collector.NbpCurrentCategory, static_cast<std::uint8_t>(paramCount)});
    });
}

void HOSTCALL NbpAddActionRegister(int, const char* name, const char* hint, int paramCount, int,
                                   const TParamType*) noexcept
{
    AddNbpAction(name, hint, paramCount);
}

void WINAPI NbpAddActionStdCall(int, const char* name, const char* hint, const TParamType*, int,
                                int paramCount) noexcept
{
    AddNbpAction(name, hint, paramCount);
}

// An export of four arguments. Under its plain name it has the host's convention; under a decorated one, stdcall.
class Export
{
public:
    Export(HMODULE module, const std::string& name)
        : register_(FindExport<decltype(register_)>(module, name.c_str())),
          stdCall_(FindExport<decltype(stdCall_)>(module, ('_' + name).c_str()))
    {
        if (!stdCall_)
            stdCall_ = FindExport<decltype(stdCall_)>(module, ('_' + name + "@16").c_str());
    }

    explicit operator bool() const { return register_ || stdCall_; }
    [[nodiscard]] bool IsStdCall() const { return !register_; }

    void operator()(void* a, void* b, void* c, void* d) const
    {
        GuardPluginCall([&] { IsStdCall() ? stdCall_(a, b, c, d) : register_(a, b, c, d); });
    }

private:
    void(HOSTCALL* register_)(void*, void*, void*, void*);
    void(WINAPI* stdCall_)(void*, void*, void*, void*);
};

void ReadTexts(const Export& initPlugIn, TNbpFile& file)
{
    std::array<char*, 3> texts{};
    const auto failure = FailureOf([&] { initPlugIn(nullptr, &texts[0], &texts[1], &texts[2]); });

    // The pointers are the plug-in's, and may be bad too.
    GuardForeignCall([&] {
        file.Name = ZStringView(texts[0]);
        file.Author = ZStringView(texts[1]);
        file.Hint = ZStringView(texts[2]);
        std::ranges::for_each(texts, FreeHostText);
    });
    if (failure)
        throw std::runtime_error(*failure);
}

void ReadActions(const Export& registerPlugIn, TNbpActions& actions)
{
    Collector collector{actions};
    const ScopeExit restore([outer = std::exchange(nbpCollector, &collector)] { nbpCollector = outer; });
    void* const addAction = registerPlugIn.IsStdCall() ? reinterpret_cast<void*>(NbpAddActionStdCall)
                                                       : reinterpret_cast<void*>(NbpAddActionRegister);
    registerPlugIn(addAction, nullptr, nullptr, nullptr);
    if (!collector.Complete)
        throw std::bad_alloc();
}

TNbpFile InitModule(HMODULE module)
{
    const Export initPlugIn(module, "nbInitPlugIn");
    const Export registerPlugIn(module, "nbRegisterPlugIn");
    if (!initPlugIn || !registerPlugIn)
        throw std::runtime_error(LoadText(SMissingNbpProcedures));

    TNbpFile file;
    ReadTexts(initPlugIn, file);
    if (const bool isEffectModule{Export(module, "nbRegisterEffect")}; !isEffectModule)
        ReadActions(registerPlugIn, file.Actions);
    return file;
}

[[noreturn]] void ThrowCannotLoad()
{
    const std::string reason = DescribeError(GetLastError());
    throw std::runtime_error(Format(LoadText(SCannotLoadNbpModule), reason));
}

UniqueModule LoadExactly(std::string fullPath)
{
    // Without a period the system would add ".dll", and without the error mode show a message box of its own.
    if (FileNamePart(fullPath).find('.') == fullPath.npos)
        fullPath += '.';
    const ScopeExit restore([mode = SetErrorMode(SEM_FAILCRITICALERRORS)] { SetErrorMode(mode); });
    UniqueModule module(LoadLibraryExA(fullPath.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
    if (!module)
        ThrowCannotLoad();
    return module;
}

} // namespace

TNbpFile TNbpFile::Load(const std::string& fileName)
{
    const auto path = FullPath(fileName);
    if (!path || !FileExists(*path))
        throw std::runtime_error(Format(LoadText(SMissingNbpFile), fileName));

    const MaskFloatingPointTraps masked;
    const std::vector<HMODULE> inUse = LoadedModules();
    if (const UniqueModule module = LoadExactly(*path); std::ranges::count(inUse, module.Get()) == 0)
        return InitModule(module.Get());

    // Asking a plug-in that is in use would replace the callbacks that the host gave it.
    const TemporaryFile copy("nbp");
    WriteWholeFile(copy.Path, ReadWholeFile(*path));
    return InitModule(LoadExactly(copy.Path).Get());
}

} // namespace tl
