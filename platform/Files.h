#pragma once

#include "platform/Handles.h"
#include "platform/ZStringView.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tl
{

[[nodiscard]] bool FileExists(ZStringView path); // a folder is not a file
[[nodiscard]] bool DirectoryExists(ZStringView path);
[[nodiscard]] bool PathExists(ZStringView path); // either

// Empty on failure, with the last error set.
[[nodiscard]] UniqueHandle TryOpenFile(ZStringView path, DWORD access, DWORD share,
                                       DWORD flags = FILE_ATTRIBUTE_NORMAL);

// An open file. Failing to open or create it raises an error that names it; every later failure is an ESystemError.
class File
{
public:
    [[nodiscard]] static File Open(ZStringView path, DWORD access, DWORD share);
    [[nodiscard]] static File Create(ZStringView path); // empties an existing file

    [[nodiscard]] std::uint64_t Size() const;
    [[nodiscard]] std::string ReadAll();
    void Rewind();
    void Write(std::string_view bytes);
    void Flush();

private:
    explicit File(UniqueHandle handle) : handle_(std::move(handle)) {}

    UniqueHandle handle_;
};

[[nodiscard]] std::string ReadWholeFile(ZStringView path); // writers are denied meanwhile

// Failing to write counts as failing to create: neither is an ESystemError.
void WriteWholeFile(ZStringView path, std::string_view bytes);

// The bytes of a record, to write it to a file or the clipboard.
template <class Record>
[[nodiscard]] std::string_view BytesOf(const Record& record)
{
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

// The record at an offset of untrusted bytes; nothing when they end too soon.
template <class Record>
[[nodiscard]] std::optional<Record> RecordAt(std::string_view bytes, std::size_t offset)
{
    if (offset > bytes.size() || bytes.size() - offset < sizeof(Record))
        return std::nullopt;
    Record record;
    bytes.copy(reinterpret_cast<char*>(&record), sizeof record, offset);
    return record;
}

// For data that ends too soon.
[[noreturn]] void ThrowStreamReadError();

[[nodiscard]] constexpr std::uint64_t JoinHalves(DWORD high, DWORD low)
{
    return std::uint64_t{high} << 32 | low;
}

} // namespace tl
