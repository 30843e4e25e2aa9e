#include "platform/Errors.h"

#include "platform/Format.h"

#include <new>

namespace tl
{

std::string SystemErrorText(DWORD code)
{
    constexpr DWORD flags = FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_ARGUMENT_ARRAY;
    char text[2048];
    DWORD length = FormatMessageA(flags, nullptr, code, 0, text, sizeof text, nullptr);
    while (length > 0 && (static_cast<BYTE>(text[length - 1]) <= ' ' || text[length - 1] == '.'))
        --length;
    return {text, length};
}

std::string DescribeError(DWORD code)
{
    const std::string text = SystemErrorText(code);
    return text.empty() ? Format("Error 0x%s", ToHex(code, 8)) : text;
}

ESystemError::ESystemError(DWORD code) : std::runtime_error(DescribeError(code)) {}

void ThrowLastError()
{
    const DWORD code = GetLastError();
    throw ESystemError(code);
}

void CheckHResult(HRESULT result)
{
    if (FAILED(result))
        throw ESystemError(HRESULT_FACILITY(result) == FACILITY_WIN32 ? HRESULT_CODE(result) : result);
}

DWORD LastErrorOr(DWORD fallback)
{
    const DWORD code = GetLastError();
    return code != ERROR_SUCCESS ? code : fallback;
}

const char* FailureMessage(const std::exception& failure) noexcept
{
    // The standard library's own texts for these two mean nothing to an author.
    if (dynamic_cast<const std::bad_alloc*>(&failure) || dynamic_cast<const std::length_error*>(&failure))
        return "Out of memory";
    return failure.what();
}

} // namespace tl
