#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rue::engine {

// The URL- and file-name-safe base64 alphabet (A-Z a-z 0-9 - _), written
// without padding, so a text made of it survives being pasted into an
// address, a chat or a file name unchanged.
namespace Base64Url {

// The text for `bytes`: four characters for every three bytes, the last
// group shortened to two or three characters.
std::string Encode(std::span<const std::byte> bytes);

// The bytes of `text`, or nothing when it is not a text Encode could have
// written: a character outside the alphabet (padding included), a length of
// 4k + 1, or a last character whose unused low bits are not zero (so every
// text decodes from exactly one byte string, and changing any character
// changes the bytes or is refused).
std::optional<std::vector<std::byte>> Decode(std::string_view text);

// Whether `c` is one of the alphabet's 64 characters.
bool IsAlphabet(char c);

}  // namespace Base64Url
}  // namespace rue::engine
