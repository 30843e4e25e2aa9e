#pragma once

#include "host/Plugin.h"
#include "host/ScriptLine.h"
#include "platform/FloatingPoint.h"

#include <functional>
#include <list>
#include <map>

namespace tl
{

// A stand-in for the program that loads the plug-ins: its two windows, variables, subroutines, embedded files, and
// the four commands that the plug-ins play. The callbacks carry no context, so only one can exist at a time.
class Host
{
public:
    struct IgnoringCase
    {
        using is_transparent = void;
        bool operator()(ZStringView a, ZStringView b) const { return _stricmp(a.c_str(), b.c_str()) < 0; }
    };

    template <class Value>
    using ByName = std::map<std::string, Value, IgnoringCase>;

    struct FoundAction
    {
        const Plugin& Owner;
        const Plugin::Row& Row;
    };

    static constexpr const char* Title = "Stand-in publication";

    Host();
    Host(const Host&) = delete;
    virtual ~Host();

    // Loads the file and hands it the window and every callback.
    Plugin& Load(ZStringView path);
    void UnloadAll();

    // These raise for an unknown name or a wrong number of parameters.
    [[nodiscard]] FoundAction FindAction(std::string_view name) const;
    bool Exec(std::string_view name, const std::vector<const char*>& params) const;
    void PlayLine(std::string_view line);

    // The texts that the line's action receives: a variable's name without its brackets, all else expanded.
    [[nodiscard]] std::vector<std::string> ParamsOf(const ScriptLine& line) const;

    void SetVariable(ZStringView name, ZStringView value);
    [[nodiscard]] std::string GetVariable(ZStringView name) const;

    // Raises as the real host does, from a subroutine or any other callback: an exception of Windows' own kind, which
    // no C++ handler sees and for which no destructor runs.
    [[noreturn]] static void RaiseOwnException();

    [[nodiscard]] HWND MainWindow() const noexcept { return mainWindow_.Get(); }
    [[nodiscard]] HWND ApplicationWindow() const noexcept { return applicationWindow_.Get(); }

    std::list<Plugin> Plugins;
    ByName<std::string> Variables;
    ByName<std::function<void()>> Subroutines;
    ByName<std::string> EmbeddedFiles; // by their whole name, prefix included

    // What went wrong inside callbacks, from where nothing may be raised.
    std::vector<std::string> CallbackErrors;

protected:
    // Told of a plug-in's calls before they take effect.
    virtual void OnAddAction(int /*number*/) {}
    virtual void OnGetVariable(ZStringView /*name*/) {}
    virtual void OnSetVariable(ZStringView /*name*/, ZStringView /*value*/) {}
    virtual void OnPlayLine(ZStringView /*line*/) {}
    virtual void OnListRequest(int /*request*/) {}
    virtual void OnOpenStream(ZStringView /*name*/) {}

private:
    struct Callbacks;

    bool PlayOwnCommand(const ScriptLine& line);
    [[nodiscard]] std::string Expand(std::string_view text) const;
    void SaveVariables(ZStringView path) const;

    KeepControlWord controlWord_;
    Unique<HWND, DestroyWindow> applicationWindow_;
    Unique<HWND, DestroyWindow> mainWindow_;
};

} // namespace tl
