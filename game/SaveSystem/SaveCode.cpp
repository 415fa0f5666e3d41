/*
 * Wraps the bytes of a save in a text code and unwraps them again. Encoding puts a size before the
 * save and a checksum after it, then turns the whole into base64 behind the prefix. Decoding runs
 * the other way in stages: strip the white space, check the prefix and format, decode the base64,
 * compare the stated size with what is there, and last verify the checksum. Each stage relies on
 * the ones before it and raises SaveCodeError with a message for the player.
 */
#include "game/SaveSystem/SaveCode.h"

#include <algorithm>
#include <cctype>

#include "engine/Files/Crc32.h"
#include "engine/Text/Base64Url.h"

namespace rue::SaveCode {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

void PutUInt32(std::vector<std::byte>& bytes, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(static_cast<std::byte>(value >> (8 * i) & 0xFFU));
    }
}

// Reads the first four bytes, lowest first, and needs at least four to be there; the callers check
// that.
std::uint32_t GetUInt32(std::span<const std::byte> bytes) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value |= static_cast<std::uint32_t>(bytes[i]) << (8 * i);
    }
    return value;
}

std::string Expected() {
    return std::string(Prefix) + std::to_string(CurrentFormat) + "-";
}

// The code without its white space; refuses a text longer than any code
// before copying it.
std::string WithoutBlanks(std::string_view code) {
    std::string text;
    // Reserves no more than the limit plus one, so a huge pasted text cannot force a huge
    // allocation.
    text.reserve(std::min(code.size(), MaxCodeLength + 1));
    for (const char c : code) {
        if (IsBlank(c)) {
            continue;
        }
        // Blanks are skipped before this test, so they do not count towards the limit.
        if (text.size() == MaxCodeLength) {
            throw SaveCodeError("the text is longer than any save code");
        }
        text += c;
    }
    return text;
}

// The base64 part after "RMS<format>-", once the format is one this reader knows.
std::string_view Body(std::string_view text) {
    if (text.empty()) {
        throw SaveCodeError("there is no code: the text is empty");
    }
    if (!text.starts_with(Prefix)) {
        throw SaveCodeError("this is not a save code of this game (a code starts with " +
                            Expected() + ")");
    }
    std::size_t end = Prefix.size();
    std::int64_t format = 0;
    // The bound on `format` keeps a long run of digits from overflowing. The value stays below ten
    // million, and digits left over then fail the dash test below.
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])) != 0 &&
           format < 1'000'000) {
        format = format * 10 + (text[end] - '0');
        ++end;
    }
    // Refuses a prefix with no digits after it, a text that ends before the dash, and any other
    // character in the dash's place.
    if (end == Prefix.size() || end >= text.size() || text[end] != '-') {
        throw SaveCodeError("this is not a save code of this game (a code starts with " +
                            Expected() + ")");
    }
    if (format != CurrentFormat) {
        throw SaveCodeError(format > CurrentFormat
                                ? "the code was made by a newer version of the game (code format " +
                                      std::to_string(format) + "); update the game to import it"
                                : "the code's format " + std::to_string(format) +
                                      " is not one the game ever wrote");
    }
    // The result is a view into the caller's text, which must outlive it.
    return text.substr(end + 1);
}

// The save's size from the payload's first bytes, once the rest of the
// payload holds exactly that much and a checksum.
std::uint32_t CheckFraming(std::span<const std::byte> bytes) {
    if (bytes.size() < 4) {
        throw SaveCodeError("the code is cut short: it is too short to hold a save");
    }
    const std::uint32_t size = GetUInt32(bytes);
    if (size > static_cast<std::uint32_t>(SaveFile::MaxFileSize)) {
        throw SaveCodeError("the code is damaged: it says its save has " + std::to_string(size) +
                            " bytes, more than any save");
    }
    // Counts what follows the size field, that is, the save and its checksum. For a save of 232
    // bytes it must be 236; a payload of 184 bytes leaves 180 and is reported as holding 180 of
    // 232.
    const std::size_t after = bytes.size() - 4;
    if (after < size) {
        throw SaveCodeError("the code is cut short: it holds " + std::to_string(after) +
                            " of the " + std::to_string(size) + " bytes of its save");
    }
    // The sum is done in std::size_t so that it is not limited to the 32 bits of `size`.
    if (after < size + std::size_t{4}) {
        throw SaveCodeError("the code is cut short: its checksum is missing");
    }
    if (after > size + std::size_t{4}) {
        throw SaveCodeError("the code is damaged: it holds " + std::to_string(after - size - 4) +
                            " bytes more than its save");
    }
    return size;
}

}  // namespace

std::string Encode(std::span<const std::byte> saveBytes) {
    std::vector<std::byte> payload;
    payload.reserve(saveBytes.size() + FramingSize);
    PutUInt32(payload, static_cast<std::uint32_t>(saveBytes.size()));
    payload.insert(payload.end(), saveBytes.begin(), saveBytes.end());
    // The checksum is taken before its own bytes are appended, so it covers the size field as well
    // as the save.
    PutUInt32(payload, engine::Crc32(payload));
    return Expected() + engine::Base64Url::Encode(payload);
}

std::vector<std::byte> Decode(std::string_view code) {
    const std::string text = WithoutBlanks(code);
    const std::string_view body = Body(text);
    if (const auto bad = std::find_if_not(body.begin(), body.end(), engine::Base64Url::IsAlphabet);
        bad != body.end()) {
        // The position counts from 1 and ignores white space. After "RMS1-" the body starts at
        // offset 5, so its first character is reported as character 6.
        const auto position = static_cast<std::size_t>(body.data() - text.data()) +
                              static_cast<std::size_t>(bad - body.begin()) + 1;
        throw SaveCodeError("the code is damaged: character " + std::to_string(position) + " ('" +
                            std::string(1, *bad) + "') cannot be in a save code");
    }
    auto payload = engine::Base64Url::Decode(body);
    if (!payload) {
        // Most often a code cut at any character: its whole groups still
        // say how much of the save is missing.
        const auto whole = engine::Base64Url::Decode(body.substr(0, body.size() / 4 * 4));
        // Four characters carry three bytes, so a body of 10 characters is judged by its first 8,
        // which give 6 bytes. The length test comes first because both reading the size and
        // subtracting 4 need it. When the stated size exceeds what is held, CheckFraming throws
        // the more exact message; otherwise the general one below is used.
        if (whole && whole->size() >= 4 && GetUInt32(*whole) > whole->size() - 4) {
            CheckFraming(*whole);
        }
        throw SaveCodeError("the code is damaged or cut short: its last characters are wrong");
    }
    const std::span<const std::byte> bytes(*payload);
    const std::uint32_t size = CheckFraming(bytes);
    // CheckFraming has shown that the payload is exactly size, save and checksum, so taking four
    // bytes off the end cannot go out of range.
    const auto covered = bytes.first(bytes.size() - 4);
    if (engine::Crc32(covered) != GetUInt32(bytes.last(4))) {
        throw SaveCodeError(
            "the code is damaged: its checksum does not match (a character was changed, added or "
            "lost)");
    }
    // Skips the four size bytes and leaves the checksum behind.
    return {bytes.begin() + 4, bytes.begin() + 4 + size};
}

}  // namespace rue::SaveCode
