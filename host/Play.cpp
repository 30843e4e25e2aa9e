// play.exe FILE: plays a publication file with both plug-ins, and prints each variable that they set.

#include "host/Publication.h"
#include "platform/CodePage.h"
#include "platform/Errors.h"
#include "platform/Files.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>

namespace
{

class PrintingHost : public tl::Host
{
    void OnSetVariable(tl::ZStringView name, tl::ZStringView value) override
    {
        std::printf("[%s] = %s\n", tl::AnsiToUtf8(name).c_str(), tl::AnsiToUtf8(value).c_str());
        std::fflush(stdout);
    }
};

} // namespace

int main(int argumentCount, char** arguments)
{
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    if (argumentCount != 2)
    {
        std::fputs("Usage: play FILE\n", stderr);
        return 2;
    }

    const auto failure = tl::FailureOf([&] {
        const std::string text = tl::ReadWholeFile(arguments[1]);
        PrintingHost host;
        host.Load(tl::BuiltPluginPath("tlUtilR"));
        host.Load(tl::BuiltPluginPath("tlHarkleR"));

        // A file that is not UTF-8 is taken to be in the system's code page.
        const std::string converted = tl::Utf8ToAnsi(text);
        tl::PlayPublication(host, converted.empty() ? text : converted);
    });
    if (failure)
        std::fprintf(stderr, "%s: %s\n", arguments[1], tl::AnsiToUtf8(*failure).c_str());
    return failure ? 1 : 0;
}
