#include "bridge/EmbeddedFiles.h"

#include "bridge/Globals.h"
#include "platform/CodePage.h"
#include "platform/Com.h"
#include "platform/Files.h"

namespace tl
{

namespace
{

std::uint64_t Seek(IStream& stream, STREAM_SEEK origin)
{
    ULARGE_INTEGER position{};
    if (FAILED(CallForeign([&] { return stream.Seek({}, origin, &position); })))
        ThrowStreamReadError();
    return position.QuadPart;
}

std::string ReadStream(IStream& stream)
{
    std::string bytes;
    const std::uint64_t size = Seek(stream, STREAM_SEEK_END);
    if (size > bytes.max_size())
        throw std::bad_alloc();
    bytes.resize(size);

    Seek(stream, STREAM_SEEK_SET);
    for (std::size_t done = 0; done < bytes.size();)
    {
        ULONG count = 0;
        const HRESULT result = CallForeign([&] { return stream.Read(&bytes[done], bytes.size() - done, &count); });
        if (FAILED(result) || count == 0)
            ThrowStreamReadError();
        done += count;
    }
    return bytes;
}

} // namespace

bool IsEmbeddedFileName(std::string_view fileName)
{
    constexpr std::string_view prefix = R"(embedded:\\\)";
    return fileName.size() >= prefix.size() && EqualByLocaleIgnoringCase(fileName.substr(0, prefix.size()), prefix);
}

std::optional<std::string> LoadEmbeddedFile(ZStringView fileName)
{
    ComPtr<IStream> stream;
    if (!HostStreamAccess(fileName.c_str(), stream.Put()) || !stream)
        return std::nullopt;
    return ReadStream(*stream.Get());
}

std::optional<std::string> LoadEmbeddedOrDiskFile(ZStringView fileName)
{
    if (IsEmbeddedFileName(fileName))
        return LoadEmbeddedFile(fileName);
    if (FileExists(fileName))
        return ReadWholeFile(fileName);
    return std::nullopt;
}

} // namespace tl
