#include "watcher/HarkleModule.h"

#include "bridge/Action.h"
#include "bridge/Script.h"

namespace tl
{

namespace
{

TArrayStrings DriveLetters(DWORD mask)
{
    TArrayStrings letters;
    for (char letter = 'A'; letter <= 'Z'; ++letter, mask >>= 1)
    {
        if (mask & 1)
            letters.emplace_back(1, letter);
    }
    return letters;
}

// Takes copies: the script that runs from here may bind the hook anew, or destroy the watcher.
void RunHook(const Hook hook, int id, const ShellEvent& event)
{
    const Variable first(hook.FirstVariable);
    const Variable second(hook.SecondVariable);

    if (event.Carries == Payload::Drives)
        second.SetNumber(0);
    Variable(hook.IDVariable).SetNumber(id);

    if (event.Carries == Payload::Drives)
    {
        first.SetCountedList(DriveLetters(event.Drives), second);
    }
    else if (event.Carries != Payload::Nothing)
    {
        first.Set(event.Path);
        if (event.SecondPath)
            second.Set(*event.SecondPath);
    }
    CallSubroutine(hook.Subroutine);
}

} // namespace

THarkleModule::THarkleModule(int id)
    : ID(id), Notification(std::make_shared<TShellNotification>(
                  [this](const ShellEvent& event) { RunHook(Hooks[event.Kind], ID, event); }))
{
}

THarkleModule::~THarkleModule()
{
    Notification->Close();
}

} // namespace tl
