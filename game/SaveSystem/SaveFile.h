#pragma once

// The save file, byte by byte. Every value is little-endian; bool8 is one
// byte (written 0 or 1, read as true when non-zero); a BigFloat is its float32
// mantissa then its int32 exponent; ticks are int64 counts of 100 ns since
// 0001-01-01 00:00 local time. No magic number or padding.
//
//   offset      size  content
//   0           4     int32 version (1)
//   4           24    money Value, PreviousRuns, CurrentRun (BigFloat each)
//   28          4     int32 B, then B upgrade flags (bool8), in list order
//   32 + B      4     int32 M, then M manager flags (bool8), in array order
//   36 + B + M  4     int32 S, the shop count (always 12 when written)
//   40 + B + M  14 S  shop records, Bakery first: int32 owned, bool8 running,
//                     bool8 automatic, int64 last-update ticks
//   208 + B + M 8     int64 save time (local ticks)
//
//   216 + B + M 4     footer tag, the bytes "RMck"
//   220 + B + M 4     uint32 CRC-32 of every byte before the footer
//
// A written file is 224 + B + M bytes. Bytes after the save time are ignored
// by the layout, so a reader of the plain layout skips the footer; this game
// reads it to tell a damaged file from a good one. A file that ends with the
// tag and a CRC that does not match its bytes is damaged; a file that does
// not end with the tag has no footer (an older or a hand-made file) and is
// read as the layout says. Readers take the layout as it is whatever the
// version says; a negative count reads as no entries, a count above the
// bytes left or a shop count above 12 makes the file unreadable.
//
// This file only turns bytes into a `SaveData` and back; which file is read,
// how a new save replaces the old ones without ever losing one, and how the
// data reaches the game are the save system's business (SaveSystem.h).

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Files/BinaryReader.h"
#include "engine/Files/BinaryWriter.h"
#include "game/BigFloat/BigFloat.h"

namespace rue {

// One shop's record, exactly as stored.
struct SavedShop {
    std::int32_t owned = 0;
    bool isRunning = false;
    bool isAuto = false;
    std::int64_t lastUpdateTicks = 0;
};

// The content of one save file, exactly as stored: the money fields are the
// raw mantissa and exponent (the game normalises them when it loads them).
struct SaveData {
    std::int32_t version = 0;
    BigFloat value;
    BigFloat previousRuns;
    BigFloat currentRun;
    std::vector<bool> bonusFlags;
    std::vector<bool> managerFlags;
    std::vector<SavedShop> shops;  // type 1 (Bakery) first, at most 12
    std::int64_t saveTicks = 0;

    // Whether every byte the file held up to its save time was zero, the way
    // some filesystems leave a file whose content never reached the disk.
    bool IsAllZero() const;
    // Whether the three amounts are numbers (a NaN or an infinite mantissa
    // would leave a game that can never buy again).
    bool HasFiniteMoney() const;
};

// What the end of a file says about its bytes.
enum class FooterState {
    None,      // no footer: read as the layout says
    Matches,   // the CRC matches every byte before it
    Mismatch,  // a footer whose CRC does not match: the file is damaged
};

// A whole file decoded: its data, its footer, and what lies between the save
// time and the footer (or the end), which the game ignores.
struct DecodedSave {
    SaveData data;
    FooterState footer = FooterState::None;
    std::int64_t size = 0;
    std::int64_t trailingBytes = 0;
};

// Why the bytes are not a save: `Offset` is where reading stopped, and the
// message says it with the place in the layout, e.g. "ends at byte 140,
// inside shop record 8 of 12".
class SaveFormatError : public std::runtime_error {
public:
    SaveFormatError(std::int64_t offset, const std::string& message)
        : std::runtime_error(message), _offset(offset) {}
    std::int64_t Offset() const { return _offset; }

private:
    std::int64_t _offset;
};

namespace SaveFile {

inline constexpr std::int32_t CurrentVersion = 1;
inline constexpr std::int32_t ShopCount = 12;
inline constexpr std::int64_t ShopRecordSize = 14;
inline constexpr std::int64_t FooterSize = 8;
// No file the game writes comes near this (it would take a million upgrades
// and managers); a larger file is not read at all, so a huge or endless file
// costs no more than this.
inline constexpr std::int64_t MaxFileSize = 16 * 1024 * 1024;

// Size of the layout for B upgrade flags and M manager flags, up to and
// including the save time.
constexpr std::int64_t SizeFor(std::int64_t bonusCount, std::int64_t managerCount) {
    return 216 + bonusCount + managerCount;
}
// Size of a file the game writes: the layout and the footer.
constexpr std::int64_t WrittenSizeFor(std::int64_t bonusCount, std::int64_t managerCount) {
    return SizeFor(bonusCount, managerCount) + FooterSize;
}

// The sections, in file order. Each starts where the previous one ended;
// the readers raise SaveFormatError.
void SaveCurrentVersion(engine::BinaryWriter& writer, const SaveData& data);
void SaveCurrency(engine::BinaryWriter& writer, const SaveData& data);
void SaveBuyedBonuses(engine::BinaryWriter& writer, const SaveData& data);
void SaveBuyedManagers(engine::BinaryWriter& writer, const SaveData& data);
void SaveGenerators(engine::BinaryWriter& writer, const SaveData& data);
void SaveTime(engine::BinaryWriter& writer, const SaveData& data);

void LoadCurrentVersion(engine::BinaryReader& reader, SaveData& data);
void LoadCurrency(engine::BinaryReader& reader, SaveData& data);
void LoadBuyedBonuses(engine::BinaryReader& reader, SaveData& data);
void LoadBuyedManagers(engine::BinaryReader& reader, SaveData& data);
void LoadGenerators(engine::BinaryReader& reader, SaveData& data);
void LoadTime(engine::BinaryReader& reader, SaveData& data);

// Every section in order; the writer is not flushed.
void Write(engine::BinaryWriter& writer, const SaveData& data);
// Every section in order, up to and including the save time.
SaveData Read(engine::BinaryReader& reader);

// The bytes of the layout alone, without a footer.
std::vector<std::byte> EncodeLayout(const SaveData& data);
// The bytes of a whole file as the game writes it: the layout and its footer.
std::vector<std::byte> Encode(const SaveData& data);
// `bytes` with a footer for them appended.
void AppendFooter(std::vector<std::byte>& bytes);
// What the last FooterSize bytes of a whole file say about the others.
FooterState FooterOf(std::span<const std::byte> bytes);
// Decodes a whole file held in memory (raises SaveFormatError). A damaged
// footer is reported in the result, not raised: the caller decides.
DecodedSave Decode(std::span<const std::byte> bytes);

// A 64-bit FNV-1a hash of the bytes of the layout: tells saves apart in logs
// and tools.
std::uint64_t Fingerprint(const SaveData& data);

}  // namespace SaveFile
}  // namespace rue
