#include "utility/files/ShellErrors.h"

#include "platform/Errors.h"
#include "utility/common/NamedValues.h"

#include <shellapi.h>

namespace tl
{

namespace
{

// No header defines these. Most have the number of an unrelated system error.
constexpr NamedValue ShellErrors[] = {
    {"The source and the destination are the same file", 0x71},
    {"Several sources were given for a single destination file", 0x72},
    {"A file cannot be renamed into another folder", 0x73},
    {"The root of a drive cannot be moved or renamed", 0x74},
    {"The file operation was cancelled", 0x75},
    {"The destination lies inside the source", 0x76},
    {"Access to the source was denied", 0x78},
    {"A path is too long, or would become so", 0x79},
    {"Several destinations were given where only one is possible", 0x7A},
    {"The path of the source or of the destination is not valid", 0x7C},
    {"The source and the destination are in the same folder", 0x7D},
    {"The destination of a folder is an existing file", 0x7E},
    {"The destination of a file is an existing folder", 0x80},
    {"A file name is too long", 0x81},
    {"The destination is a read-only or unformatted CD", 0x82},
    {"The destination is a read-only or unformatted DVD", 0x83},
    {"The destination is a writable CD, which may be unformatted", 0x84},
    {"The file is too large for the destination", 0x85},
    {"The source is a read-only or unformatted CD", 0x86},
    {"The source is a read-only or unformatted DVD", 0x87},
    {"The source is a writable CD, which may be unformatted", 0x88},
    {"The destination already exists, or a path became too long", 0xB7},
    {"The file operation failed, perhaps because a path does not exist", 0x402},
    {"An error occurred at the destination", 0x10000},
    {"The destination is the root of a drive, which cannot be renamed", 0x10074},
};

// May be added to any other code.
constexpr DWORD AtDestination = 0x10000;

} // namespace

std::string DescribeShellError(UINT function, DWORD code)
{
    // The shell passes this system error on under the number of one of its own, but a rename makes no longer paths.
    if (function == FO_RENAME && code == ERROR_ALREADY_EXISTS)
        return DescribeError(code);
    if (const auto text = NameOf(code, ShellErrors))
        return std::string(*text);
    return HIWORD(code) == HIWORD(AtDestination) ? DescribeShellError(function, LOWORD(code)) : DescribeError(code);
}

} // namespace tl
