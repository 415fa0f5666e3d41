#pragma once

// A save code: one line of text that carries a whole save file, so a game
// can be moved to another device (or kept somewhere safe) by copy and paste.
//
//   RMS1-<base64url of the payload>     (the URL-safe alphabet, no padding)
//
// "RMS" says the text is a save of this game, the digits before the dash are
// the code's format (1; a later format writes a higher number, and this
// reader refuses it by name rather than misreading it). The payload,
// little-endian:
//
//   offset  size  content
//   0       4     uint32 N, the size of the save file in bytes
//   4       N     the save file, byte for byte as it lies in its slot
//   4 + N   4     uint32 CRC-32 of the 4 + N bytes before it
//
// The size and the checksum let a cut-off or mistyped code be told apart from
// a good one before anything reads its save: a code one character short says
// so, and a changed character breaks the checksum (the decoder also refuses
// the base64 texts that encode the same bytes in another way, so no change
// of a character goes unseen). White space anywhere in a code is ignored,
// as mail and chat programs break long lines.
//
// The code says nothing about whether its save is one this game can load:
// that is checked as for a save file found in a slot (SaveSystem).

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/SaveSystem/SaveFile.h"

namespace rue {

// Why a text is not a save code, in words for the player: "the code is cut
// short: it holds 180 of the 232 bytes of its save".
class SaveCodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace SaveCode {

inline constexpr std::string_view Prefix = "RMS";
inline constexpr std::int32_t CurrentFormat = 1;
// The size and checksum around the save.
inline constexpr std::size_t FramingSize = 8;
// No code for a save the game would read is longer (white space aside).
inline constexpr std::size_t MaxCodeLength =
    8 + (static_cast<std::size_t>(SaveFile::MaxFileSize) + FramingSize + 2) / 3 * 4;

// The code of a save file's bytes (at most SaveFile::MaxFileSize of them).
std::string Encode(std::span<const std::byte> saveBytes);

// The save file a code carries; raises SaveCodeError when `code` is not one.
// `code` is outside input: its size is bounded before anything is decoded
// and the size it states is checked against what it holds.
std::vector<std::byte> Decode(std::string_view code);

}  // namespace SaveCode
}  // namespace rue
