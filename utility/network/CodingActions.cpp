#include "bridge/EmbeddedFiles.h"
#include "platform/CodePage.h"
#include "platform/Files.h"
#include "platform/Modules.h"
#include "utility/Actions.h"
#include "utility/Resources.h"
#include "utility/network/Coders.h"

namespace tl
{

bool UrlEncodeActionExec(const Action&, Text text, Variable result)
{
    result.Set(UrlEncode(text));
    return true;
}

bool UrlDecodeActionExec(const Action&, Text text, Variable result)
{
    result.Set(UrlDecode(text));
    return true;
}

// Texts are coded as UTF-8, files as they are.

bool Base64EncodeStrActionExec(const Action&, Text text, Variable result)
{
    result.Set(IsAscii(text) ? Base64Encode(text) : Base64Encode(AnsiToUtf8(text)));
    return true;
}

bool Base64DecodeStrActionExec(const Action&, Text text, Variable result)
{
    const std::string bytes = Base64Decode(text).value_or("");
    result.Set(IsAscii(bytes) ? Text(bytes) : Utf8ToAnsi(bytes));
    return true;
}

bool Base64EncodeFileActionExec(const Action&, Text file, Variable result)
{
    // The file's bytes are gone by the time the host makes its copy of the text.
    std::optional<std::string> text;
    const bool attempted = Attempt(result, [&] {
        if (const auto bytes = LoadEmbeddedOrDiskFile(file))
            text = Base64Encode(*bytes);
    });
    if (!text)
        return attempted && FailWithMissingFile(file, result);
    result.Set(*text);
    return true;
}

bool Base64DecodeFileActionExec(const Action&, Text text, Text path, Variable result)
{
    std::optional<std::string> bytes;
    if (!Attempt(result, [&] { bytes = Base64Decode(text); }))
        return false;
    if (!bytes)
        return Fail(LoadText(SInvalidBase64), result);

    // Moved, so that the file is closed before any script hears of it.
    File file = File::Create(path);
    return ConcludeAttempt(result, [&] { File(std::move(file)).Write(*bytes); });
}

} // namespace tl
