#include "utility/network/Coders.h"

#include "bridge/WholeNumbers.h"
#include "platform/Format.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace tl
{

namespace
{

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The two characters for each value of twelve bits, the first in the low byte.
constexpr auto CharacterPairs = [] {
    std::array<std::uint16_t, 4096> pairs{};
    for (std::size_t bits = 0; bits < pairs.size(); ++bits)
        pairs[bits] = Alphabet[bits >> 6] | Alphabet[bits & 63] << 8;
    return pairs;
}();

// The six bits of each character; all bits set for one outside the alphabet.
constexpr auto CharacterValues = [] {
    std::array<std::int8_t, 256> values{};
    values.fill(-1);
    for (std::size_t value = 0; value < Alphabet.size(); ++value)
        values[Alphabet[value]] = value;
    return values;
}();

std::int32_t ValueOf(unsigned char character)
{
    return CharacterValues[character];
}

// Reads four bytes and uses three.
void EncodeGroup(const char* bytes, char* characters)
{
    std::uint32_t bits;
    std::memcpy(&bits, bytes, sizeof bits);
    bits = __builtin_bswap32(bits);
    const std::uint32_t group = CharacterPairs[bits >> 20] | CharacterPairs[bits >> 8 & 0xFFF] << 16;
    std::memcpy(characters, &group, sizeof group);
}

// Writes four bytes of which three count. Negative when a character is outside the alphabet.
std::int32_t DecodeGroup(const char* characters, char* bytes)
{
    const std::int32_t bits = ValueOf(characters[0]) << 18 | ValueOf(characters[1]) << 12 |
                              ValueOf(characters[2]) << 6 | ValueOf(characters[3]);
    const std::uint32_t group = __builtin_bswap32(bits << 8);
    std::memcpy(bytes, &group, sizeof group);
    return bits;
}

bool IsUnreserved(char byte)
{
    return (ValueOf(byte) >= 0 && byte != '+' && byte != '/') || byte == '-' || byte == '.' || byte == '_';
}

} // namespace

std::string UrlEncode(std::string_view text)
{
    std::string encoded;
    encoded.reserve(text.size());
    for (const char byte : text)
    {
        if (IsUnreserved(byte))
            encoded += byte;
        else
            encoded.append(1, '%').append(ToHex(static_cast<unsigned char>(byte), 2));
    }
    return encoded;
}

std::string UrlDecode(std::string_view text)
{
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t position = 0; position < text.size(); position += text[position] == '%' ? 3 : 1)
    {
        const auto byte = text[position] == '%' ? ParseHexDigits(text.substr(position + 1, 2)) : text[position];
        if (!byte)
            return "";
        decoded += static_cast<char>(*byte);
    }
    return decoded;
}

std::string Base64Encode(std::string_view bytes)
{
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    char* out = text.data();
    for (; bytes.size() > 3; bytes.remove_prefix(3), out += 4)
        EncodeGroup(bytes.data(), out);

    if (!bytes.empty())
    {
        char last[4] = {};
        bytes.copy(last, bytes.size());
        EncodeGroup(last, out);
        std::fill(out + bytes.size() + 1, out + 4, '=');
    }
    return text;
}

std::optional<std::string> Base64Decode(std::string_view text)
{
    const std::size_t inWholeGroups = text.size() / 4 * 4;
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding)
        text.remove_suffix(1);
    const std::size_t byteCount = std::uint64_t{std::min(text.size(), inWholeGroups)} * 3 / 4;

    std::string bytes(text.size() / 4 * 3 + 4, '\0');
    char* out = bytes.data();
    std::int32_t allBits = 0;
    for (; text.size() >= 4; text.remove_prefix(4), out += 3)
        allBits |= DecodeGroup(text.data(), out);

    char last[4] = {'A', 'A', 'A', 'A'};
    text.copy(last, text.size());
    if ((allBits | DecodeGroup(last, out)) < 0)
        return std::nullopt;
    bytes.resize(byteCount);
    return bytes;
}

} // namespace tl
