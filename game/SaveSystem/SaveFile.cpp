/*
 * Turns the saved state into bytes and back. The layout carries no field names, so the save steps
 * and the load steps must run in the same order and agree on every width; Write and Read fix that
 * order. Encoding adds a footer with a checksum behind the layout, and decoding sets the footer
 * aside when it matches before it reads the fields. Reads that end early or meet an impossible
 * count raise SaveFormatError with the byte position, while the footer's state and any bytes left
 * over are only reported to the caller.
 */
#include "game/SaveSystem/SaveFile.h"

#include <array>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/Files/Crc32.h"
#include "engine/Files/MemoryFile.h"
#include "game/BigFloat/Conversions.h"

namespace rue {
namespace {

using engine::BinaryReader;
using engine::BinaryWriter;
using engine::EndOfFileError;

// Runs one read; an early end becomes a message saying where it happened.
// `where` names the place only when that message is needed, so reading a
// good file builds no text.
template <typename Where, typename F>
auto Inside(Where&& where, F&& read) {
    // Only an early end is translated here; any other exception passes through unchanged.
    try {
        return read();
    } catch (const EndOfFileError& end) {
        throw SaveFormatError(end.Position(), "ends at byte " + std::to_string(end.Position()) +
                                                  ", inside " + std::string(where()));
    }
}

// Turns an index that starts at 0 into a place for a message: index 2 with a count of 8 reads "3
// of 8".
std::string Of(std::int64_t index, std::int64_t count) {
    return std::to_string(index + 1) + " of " + std::to_string(count);
}

// Stores the mantissa and the exponent as they are, without normalising them, in the order
// ReadBigFloat expects.
void WriteBigFloat(BinaryWriter& writer, const BigFloat& value) {
    writer.WriteSingle(value.Value());
    writer.WriteInt32(value.Exponent());
}

BigFloat ReadBigFloat(BinaryReader& reader, const std::string& what) {
    const float mantissa =
        Inside([&] { return what + " (mantissa)"; }, [&] { return reader.ReadSingle(); });
    const std::int32_t exponent =
        Inside([&] { return what + " (exponent)"; }, [&] { return reader.ReadInt32(); });
    // Builds the number from its two stored fields. No check is made here for a mantissa that is
    // not finite; HasFiniteMoney lets a caller test for that after loading.
    return BigFloat::FromFields(mantissa, exponent);
}

// The count goes first because nothing marks the end of the list; ReadFlags needs it to know where
// the next part begins.
void WriteFlags(BinaryWriter& writer, const std::vector<bool>& flags) {
    writer.WriteInt32(static_cast<std::int32_t>(flags.size()));
    for (bool flag : flags) {
        writer.WriteBoolean(flag);
    }
}

std::vector<bool> ReadFlags(BinaryReader& reader, const std::string& what) {
    // Taken before the count is read, so that an error points at the count itself. For the
    // upgrades that is byte 28: 4 for the version and 8 for each of the three money values.
    const std::int64_t countOffset = reader.Position();
    const std::int32_t count =
        Inside([&] { return "the " + what + " count"; }, [&] { return reader.ReadInt32(); });
    // A count the file cannot hold would only be found out flag by flag.
    if (const std::int64_t left = reader.BytesLeft(); left >= 0 && count > left) {
        throw SaveFormatError(countOffset, what + " count " + std::to_string(count) + " at byte " +
                                               std::to_string(countOffset) + " is more than the " +
                                               std::to_string(left) + " bytes left");
    }
    std::vector<bool> flags;
    // A count of zero or less leaves the list empty. When the number of bytes left is negative the
    // check above is skipped, and a file that is too short is then caught at the flag where it
    // ends.
    for (std::int32_t i = 0; i < count; ++i) {
        flags.push_back(Inside([&] { return what + " flag " + Of(i, count); },
                               [&] { return reader.ReadBoolean(); }));
    }
    return flags;
}

bool IsZero(const BigFloat& value) {
    return SameBits(value, BigFloat());
}

// Marks the start of the footer. AppendFooter writes it and FooterOf looks for it, so changing it
// makes footers already written go unrecognised.
constexpr std::array<std::byte, 4> FooterTag = {std::byte{'R'}, std::byte{'M'}, std::byte{'c'},
                                                std::byte{'k'}};

}  // namespace

// True only when every field is zero or empty, as in a layout read from nothing but zero bytes.
bool SaveData::IsAllZero() const {
    // Any upgrade, manager or shop makes its count, and so a byte, non-zero.
    return version == 0 && IsZero(value) && IsZero(previousRuns) && IsZero(currentRun) &&
           bonusFlags.empty() && managerFlags.empty() && shops.empty() && saveTicks == 0;
}

// Only the mantissas are tested, since the exponents are integers and cannot be infinite or NaN.
bool SaveData::HasFiniteMoney() const {
    return std::isfinite(value.Value()) && std::isfinite(previousRuns.Value()) &&
           std::isfinite(currentRun.Value());
}

namespace SaveFile {

void SaveCurrentVersion(BinaryWriter& writer, const SaveData& data) {
    writer.WriteInt32(data.version);
}

void SaveCurrency(BinaryWriter& writer, const SaveData& data) {
    WriteBigFloat(writer, data.value);
    WriteBigFloat(writer, data.previousRuns);
    WriteBigFloat(writer, data.currentRun);
}

void SaveBuyedBonuses(BinaryWriter& writer, const SaveData& data) {
    WriteFlags(writer, data.bonusFlags);
}

void SaveBuyedManagers(BinaryWriter& writer, const SaveData& data) {
    WriteFlags(writer, data.managerFlags);
}

// The fields of a record go out in the order LoadGenerators reads them. Records carry no shop id,
// so a shop is known only by its place in the list.
void SaveGenerators(BinaryWriter& writer, const SaveData& data) {
    writer.WriteInt32(static_cast<std::int32_t>(data.shops.size()));
    for (const SavedShop& shop : data.shops) {
        writer.WriteInt32(shop.owned);
        writer.WriteBoolean(shop.isRunning);
        writer.WriteBoolean(shop.isAuto);
        writer.WriteInt64(shop.lastUpdateTicks);
    }
}

void SaveTime(BinaryWriter& writer, const SaveData& data) {
    writer.WriteInt64(data.saveTicks);
}

void LoadCurrentVersion(BinaryReader& reader, SaveData& data) {
    data.version = Inside([] { return "the version"; }, [&] { return reader.ReadInt32(); });
}

void LoadCurrency(BinaryReader& reader, SaveData& data) {
    data.value = ReadBigFloat(reader, "the money");
    data.previousRuns = ReadBigFloat(reader, "the previous runs");
    data.currentRun = ReadBigFloat(reader, "the current run");
}

void LoadBuyedBonuses(BinaryReader& reader, SaveData& data) {
    data.bonusFlags = ReadFlags(reader, "upgrade");
}

void LoadBuyedManagers(BinaryReader& reader, SaveData& data) {
    data.managerFlags = ReadFlags(reader, "manager");
}

void LoadGenerators(BinaryReader& reader, SaveData& data) {
    const std::int64_t countOffset = reader.Position();
    const std::int32_t count =
        Inside([] { return "the shop count"; }, [&] { return reader.ReadInt32(); });
    // Checked before any record is read, so a damaged count cannot make the list grow without
    // limit. Only the upper end is tested: fewer shops are accepted, and zero or a negative count
    // gives an empty list.
    if (count > ShopCount) {
        throw SaveFormatError(countOffset, "shop count " + std::to_string(count) + " at byte " +
                                               std::to_string(countOffset) + " is above " +
                                               std::to_string(ShopCount));
    }
    // Loading into data that already holds shops replaces them; without this the new records would
    // be added behind the old.
    data.shops.clear();
    for (std::int32_t i = 0; i < count; ++i) {
        // The same text serves all four fields, so an early end names the record but not the
        // field.
        const auto where = [i, count] { return "shop record " + Of(i, count); };
        SavedShop shop;
        shop.owned = Inside(where, [&] { return reader.ReadInt32(); });
        shop.isRunning = Inside(where, [&] { return reader.ReadBoolean(); });
        shop.isAuto = Inside(where, [&] { return reader.ReadBoolean(); });
        shop.lastUpdateTicks = Inside(where, [&] { return reader.ReadInt64(); });
        data.shops.push_back(shop);
    }
}

void LoadTime(BinaryReader& reader, SaveData& data) {
    data.saveTicks = Inside([] { return "the save time"; }, [&] { return reader.ReadInt64(); });
}

void Write(BinaryWriter& writer, const SaveData& data) {
    SaveCurrentVersion(writer, data);
    SaveCurrency(writer, data);
    SaveBuyedBonuses(writer, data);
    SaveBuyedManagers(writer, data);
    SaveGenerators(writer, data);
    SaveTime(writer, data);
}

// Each step starts where the one before it stopped, so none can be left out or moved. An exception
// leaves the caller without a partly filled result.
SaveData Read(BinaryReader& reader) {
    SaveData data;
    LoadCurrentVersion(reader, data);
    LoadCurrency(reader, data);
    LoadBuyedBonuses(reader, data);
    LoadBuyedManagers(reader, data);
    LoadGenerators(reader, data);
    LoadTime(reader, data);
    return data;
}

std::vector<std::byte> EncodeLayout(const SaveData& data) {
    engine::MemoryWritableFile file;
    BinaryWriter writer(file);
    Write(writer, data);
    // The writer must be flushed before the bytes are taken, or output it still holds could be
    // missing from them.
    writer.Flush();
    return file.Bytes();
}

std::vector<std::byte> Encode(const SaveData& data) {
    std::vector<std::byte> bytes = EncodeLayout(data);
    AppendFooter(bytes);
    return bytes;
}

// The checksum is computed before the tag is added, so it covers the layout alone. The tag and the
// checksum, lowest byte first, then follow; calling this twice would add a second footer that
// covers the first.
void AppendFooter(std::vector<std::byte>& bytes) {
    const std::uint32_t crc = engine::Crc32(bytes);
    bytes.insert(bytes.end(), FooterTag.begin(), FooterTag.end());
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(static_cast<std::byte>((crc >> (8 * i)) & 0xFFU));
    }
}

// Tells three cases apart: no tag in the footer's place gives None, a tag with the right checksum
// gives Matches, and a tag with a wrong one gives Mismatch. Bytes too few to hold a footer count
// as None, which also keeps the calls to `last` and `first` within range.
FooterState FooterOf(std::span<const std::byte> bytes) {
    if (bytes.size() < static_cast<std::size_t>(FooterSize)) {
        return FooterState::None;
    }
    const auto footer = bytes.last(static_cast<std::size_t>(FooterSize));
    if (std::memcmp(footer.data(), FooterTag.data(), FooterTag.size()) != 0) {
        return FooterState::None;
    }
    std::uint32_t stored = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        stored |= static_cast<std::uint32_t>(footer[FooterTag.size() + i]) << (8 * i);
    }
    const auto covered = bytes.first(bytes.size() - static_cast<std::size_t>(FooterSize));
    return engine::Crc32(covered) == stored ? FooterState::Matches : FooterState::Mismatch;
}

// A footer that does not match raises no error here; the caller finds it in `footer` and decides.
// A layout that cannot be read does throw, from Read.
DecodedSave Decode(std::span<const std::byte> bytes) {
    DecodedSave decoded;
    decoded.size = static_cast<std::int64_t>(bytes.size());
    decoded.footer = FooterOf(bytes);
    // A matching footer is no part of the layout; anything else at the end
    // (a damaged footer included) is read as the layout says.
    const auto layout =
        decoded.footer == FooterState::Matches ? bytes.first(bytes.size() - FooterSize) : bytes;
    engine::MemoryReadableFile file(layout);
    BinaryReader reader(file, static_cast<std::int64_t>(layout.size()));
    decoded.data = Read(reader);
    // Whatever the layout did not use. A damaged footer was left in the bytes, so after an
    // otherwise complete layout it shows up here as 8 trailing bytes.
    decoded.trailingBytes = static_cast<std::int64_t>(layout.size()) - reader.Position();
    return decoded;
}

// Hashes the layout without the footer, so equal bytes give equal results and any saved field, the
// save time included, takes part. Each byte is mixed in by XOR before the multiplication, which
// makes the order of the bytes count. The unsigned product wraps at 64 bits by definition.
// Different data can in principle share a value.
std::uint64_t Fingerprint(const SaveData& data) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const std::byte byte : EncodeLayout(data)) {
        hash ^= static_cast<std::uint64_t>(byte);
        hash *= 1099511628211ULL;
    }
    return hash;
}

}  // namespace SaveFile
}  // namespace rue
