#include "platform/CodePage.h"
#include "platform/Files.h"
#include "utility/Actions.h"
#include "utility/files/FileRegistrationUtils.h"

#include <shlwapi.h>

namespace tl
{

namespace
{

bool ChangeRegistration(const Action& action, Text progId, Text typeName, Text program, Text extension, Variable result,
                        bool (TFileRegistrationHelper::*change)() const)
{
    if (!FileExists(program))
        return FailWithMissingFile(program, result);
    if (!IsUsableKeyName(progId) || !IsUsableKeyName(extension))
        return action.FailWithInvalidArguments(result);

    bool changed = false;
    const TFileRegistrationHelper type{progId.c_str(), program.c_str(), typeName.c_str(), extension.c_str()};
    return Attempt(result, [&] { changed = (type.*change)(); }) && Conclude(changed, result);
}

std::optional<std::string> QueryOpenVerb(ZStringView extension, ASSOCSTR item)
{
    wchar_t text[1025];
    DWORD size = std::size(text);
    if (AssocQueryStringW(ASSOCF_NOTRUNCATE, item, AnsiToWide(extension).c_str(), L"open", text, &size) != S_OK)
        return std::nullopt;
    return WideToAnsi(text);
}

} // namespace

bool RegisterFileExtensionActionExec(const Action& action, Text progId, Text typeName, Text program, Text extension,
                                     Variable result)
{
    return ChangeRegistration(action, progId, typeName, program, extension, result, &TFileRegistrationHelper::Register);
}

bool UnregisterFileExtensionActionExec(const Action& action, Text progId, Text typeName, Text program, Text extension,
                                       Variable result)
{
    return ChangeRegistration(action, progId, typeName, program, extension, result,
                              &TFileRegistrationHelper::Unregister);
}

bool IsFileExtensionRegisteredActionExec(const Action& action, Text progId, Text, Text program, Text extension,
                                         Variable result)
{
    if (!FileExists(program))
        return FailWithMissingFile(program, result);
    if (EndsInHalfCharacter(progId) || EndsInHalfCharacter(extension))
        return action.FailWithInvalidArguments(result);
    bool registered = false;
    return Attempt(result, [&] { registered = IsProgIdRegistered(progId); }) && Conclude(registered, result);
}

bool GetFileAssociatedInfoActionExec(const Action& action, Text extension, Variable program, Variable command,
                                     Variable result)
{
    if (EndsInHalfCharacter(extension))
        return action.FailWithInvalidArguments(result);
    std::optional<std::string> programText, commandText;
    const bool asked = Attempt(result, [&] {
        programText = QueryOpenVerb(extension, ASSOCSTR_EXECUTABLE);
        commandText = programText ? QueryOpenVerb(extension, ASSOCSTR_COMMAND) : std::nullopt;
    });
    if (commandText)
    {
        program.Set(*programText);
        command.Set(*commandText);
    }
    return asked && Conclude(commandText.has_value(), result);
}

} // namespace tl
