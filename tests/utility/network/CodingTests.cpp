#include "tests/support/PluginTest.h"

#include <wincrypt.h>

namespace tl
{

TEST_CASE_FIXTURE(PluginTest, "URL and Base64 coding of texts")
{
    CheckCases({
        {"tlUrlEncode", {"aZ9-._ +~/\xE4\t"}, "R=aZ9-._%20%2B%7E%2F%E4%09"},
        {"tlUrlDecode", {"a%20b+c%e4\xE4%2541"}, "R=a b+c\xE4\xE4%41"},
        {"tlUrlDecode", {"a%4"}, "R=a\x04"},
        {"tlUrlDecode", {"100%"}, "R="},
        {"tlUrlDecode", {"a%4z"}, "R="},
        {"tlBase64EncodeStr", {""}, "R="},
        {"tlBase64EncodeStr", {"abcd"}, "R=YWJjZA=="},
        {"tlBase64EncodeStr", {"\xE9"}, "R=w6k="},
        {"tlBase64EncodeStr", {"\xE9 and more"}, "R=w6kgYW5kIG1vcmU="},
        {"tlBase64DecodeStr", {"w6k="}, "R=\xE9"},
        {"tlBase64DecodeStr", {"6Q=="}, "R="},
        {"tlBase64DecodeStr", {"YWJjZ"}, "R=abc"},
        {"tlBase64DecodeStr", {"YWJjZA="}, "R=abc"},
    });
}

TEST_CASE_FIXTURE(PluginTest, "Base64 of files agrees with the system's, both ways")
{
    for (const int size : {0, 1, 2, 3, 4, 5, 1000})
    {
        std::string bytes;
        for (int index = 0; index < size; ++index)
            bytes += static_cast<char>(255 - index * 7);
        char expected[2000] = "";
        DWORD length = sizeof expected;
        CryptBinaryToStringA(reinterpret_cast<const BYTE*>(bytes.data()), size,
                             CRYPT_STRING_BASE64 | CRYPT_STRING_NOCRLF, expected, &length);

        CHECK(ResultOf("tlBase64EncodeFile", {MakeFile("in", bytes)}) == std::string(expected));
        CHECK(Run("tlBase64DecodeFile", {expected, "out"}) == "R=True");
        CHECK((ReadWholeFile("out") == bytes));
    }
}

TEST_CASE_FIXTURE(PluginTest, "Base64 that fails")
{
    MakeFile("out", "earlier");
    for (const char* invalid : {"YWJj\r\n", "YW Jj", "YQ==YWJj", "Y===", "YWJ\xE9", "YWJjZ!"})
    {
        CheckCases({{"tlBase64DecodeFile", {invalid, "out"}, Reported("Invalid Base64 text")},
                    {"tlBase64DecodeStr", {invalid}, "R="}});
    }
    CHECK(ReadWholeFile("out") == "earlier");

    EmbeddedFiles[R"(embedded:\\\here)"] = "abc";
    const UniqueHandle lock = TryOpenFile("out", GENERIC_WRITE, 0);
    const std::string locked = R"( file "C:\scratch\out". )" + SystemErrorText(ERROR_SHARING_VIOLATION);
    FAKE(WriteFile, Failing(ERROR_DISK_FULL));
    CheckCases({
        {"tlBase64EncodeFile", {R"(embedded:\\\here)"}, "R=YWJj"},
        {"tlBase64EncodeFile", {R"(embedded:\\\none)"}, MissingFile(R"(embedded:\\\none)")},
        {"tlBase64EncodeFile", {"none"}, MissingFile("none")},
        {"tlBase64EncodeFile", {"out"}, Reported("Cannot open" + locked)},
        {"tlBase64DecodeFile", {"YWJj", "out"}, Raised("Cannot create" + locked)},
        {"tlBase64DecodeFile", {"YWJj", "new"}, SystemFailure(ERROR_DISK_FULL)},
    });
}

} // namespace tl
