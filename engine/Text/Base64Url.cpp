/*
 * Turns bytes into unpadded URL-safe Base64 text and back. Encode looks characters up in the
 * alphabet, Decode goes through a reverse table built from it at compile time, so the two
 * directions cannot disagree. Decode accepts only text that Encode could have written, and returns
 * nullopt for the rest, '=' padding included.
 */
#include "engine/Text/Base64Url.h"

#include <array>
#include <cstdint>

namespace rue::engine::Base64Url {
namespace {

constexpr std::string_view Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

constexpr std::int8_t NotInAlphabet = -1;

constexpr std::array<std::int8_t, 256> MakeValues() {
    std::array<std::int8_t, 256> values{};
    values.fill(NotInAlphabet);
    for (std::size_t i = 0; i < Alphabet.size(); ++i) {
        values[static_cast<unsigned char>(Alphabet[i])] = static_cast<std::int8_t>(i);
    }
    return values;
}

constexpr std::array<std::int8_t, 256> Values = MakeValues();

int ValueOf(char c) {
    // Plain char may be signed, so the cast keeps bytes above 127 from becoming negative indexes.
    return Values[static_cast<unsigned char>(c)];
}

}  // namespace

bool IsAlphabet(char c) {
    return ValueOf(c) != NotInAlphabet;
}

std::string Encode(std::span<const std::byte> bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const auto group = static_cast<std::uint32_t>(bytes[i]) << 16 |
                           static_cast<std::uint32_t>(bytes[i + 1]) << 8 |
                           static_cast<std::uint32_t>(bytes[i + 2]);
        text += Alphabet[group >> 18 & 63U];
        text += Alphabet[group >> 12 & 63U];
        text += Alphabet[group >> 6 & 63U];
        text += Alphabet[group & 63U];
    }
    const std::size_t left = bytes.size() - i;
    if (left == 0) {
        return text;
    }
    // One or two bytes remain, placed at the top of the group as if zeros followed. The single
    // byte 0xFF gives indexes 63 and 48, so "_w"; two bytes give three characters.
    std::uint32_t group = static_cast<std::uint32_t>(bytes[i]) << 16;
    if (left == 2) {
        group |= static_cast<std::uint32_t>(bytes[i + 1]) << 8;
    }
    text += Alphabet[group >> 18 & 63U];
    text += Alphabet[group >> 12 & 63U];
    if (left == 2) {
        text += Alphabet[group >> 6 & 63U];
    }
    return text;
}

std::optional<std::vector<std::byte>> Decode(std::string_view text) {
    if (text.size() % 4 == 1) {
        return std::nullopt;  // one character carries 6 bits: no whole byte
    }
    std::vector<std::byte> bytes;
    // Two or three trailing characters add at most two bytes to the whole groups.
    bytes.reserve(text.size() / 4 * 3 + 2);
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const char c : text) {
        const int value = ValueOf(c);
        if (value == NotInAlphabet) {
            return std::nullopt;
        }
        // At most 6 unread bits wait here before 6 more join them, so 16 bits hold all that still
        // matters; older ones are already written out.
        bits = (bits << 6 | static_cast<std::uint32_t>(value)) & 0xFFFFU;
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes.push_back(static_cast<std::byte>(bits >> bitCount & 0xFFU));
        }
    }
    // What is left over is the last character's padding bits: zero when
    // Encode wrote them.
    if ((bits & ((1U << bitCount) - 1U)) != 0) {
        // "_w" leaves four zero bits and decodes to 0xFF; "_x" leaves a 1 and is refused, so no
        // two texts decode to the same bytes.
        return std::nullopt;
    }
    // Empty text arrives here too and gives an empty vector, not nullopt.
    return bytes;
}

}  // namespace rue::engine::Base64Url
