/*
 * Turns a statistics record into a fixed-size run of bytes and back, refusing bytes that fail a
 * check. Encode writes the header and both periods, then appends a tag and a CRC. Decode tests
 * identity, version, length and CRC in that order before it reads the record's fields, so the read
 * helpers work on bytes that match their checksum and still check the values. The write and read
 * helpers must handle the same fields in the same order, because nothing in the bytes labels them.
 */
#include "game/Statistics/StatisticsFile.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstring>

#include "engine/Files/BinaryReader.h"
#include "engine/Files/BinaryWriter.h"
#include "engine/Files/Crc32.h"
#include "engine/Files/MemoryFile.h"

namespace rue {
namespace {

using engine::BinaryReader;
using engine::BinaryWriter;

constexpr std::array<std::byte, 4> Magic = {std::byte{'R'}, std::byte{'M'}, std::byte{'s'},
                                            std::byte{'t'}};
constexpr std::array<std::byte, 4> FooterTag = {std::byte{'R'}, std::byte{'M'}, std::byte{'c'},
                                                std::byte{'k'}};
constexpr std::size_t FooterSize = 8;

void WriteBigFloat(BinaryWriter& writer, const BigFloat& value) {
    writer.WriteSingle(value.Value());
    writer.WriteInt32(value.Exponent());
}

void WritePeriod(BinaryWriter& writer, const PeriodFigures& period) {
    // The double travels as its 64 bits, so it reads back exactly as it was, with no rounding.
    writer.WriteInt64(std::bit_cast<std::int64_t>(period.secondsPlayed));
    WriteBigFloat(writer, period.moneyEarned);
    WriteBigFloat(writer, period.bestIncomePerSecond);
    writer.WriteInt64(period.bubblesTapped);
    writer.WriteInt64(period.videosWatched);
    // A period takes 8 + 8 + 8 + 8 + 8 + 4 + 12 * 16 = 236 bytes; a new field or shop must change
    // PeriodSize too, or Decode refuses the length of what Encode wrote.
    writer.WriteInt32(PeriodFigures::ShopCount);
    for (const ShopFigures& shop : period.shops) {
        writer.WriteInt64(shop.unitsBought);
        writer.WriteInt64(shop.cyclesPaid);
    }
}

// A count or a figure that no game can reach this way: the file lies.
std::int64_t Count(BinaryReader& reader, const char* what) {
    const std::int64_t value = reader.ReadInt64();
    if (value < 0) {
        // The reader has already passed the eight bytes, so 8 is taken off to name the field's
        // start: a negative reset count, read from 32 to 40, is reported at byte 32.
        throw StatisticsFormatError(std::string(what) + " at byte " +
                                    std::to_string(reader.Position() - 8) + " is negative");
    }
    return value;
}

BigFloat Amount(BinaryReader& reader, const char* what) {
    const float mantissa = reader.ReadSingle();
    const std::int32_t exponent = reader.ReadInt32();
    // NaN and infinity are caught by isfinite; the exponent is taken as it stands.
    if (!std::isfinite(mantissa) || mantissa < 0.0f) {
        throw StatisticsFormatError(std::string(what) + " at byte " +
                                    std::to_string(reader.Position() - 8) + " is no amount");
    }
    return BigFloat(mantissa, exponent);
}

PeriodFigures ReadPeriod(BinaryReader& reader) {
    PeriodFigures period;
    period.secondsPlayed = std::bit_cast<double>(reader.ReadInt64());
    if (!std::isfinite(period.secondsPlayed) || period.secondsPlayed < 0.0) {
        throw StatisticsFormatError("the time played at byte " +
                                    std::to_string(reader.Position() - 8) + " is no duration");
    }
    period.moneyEarned = Amount(reader, "the money earned");
    period.bestIncomePerSecond = Amount(reader, "the best income");
    period.bubblesTapped = Count(reader, "the bubbles tapped");
    period.videosWatched = Count(reader, "the videos watched");
    const std::int32_t shops = reader.ReadInt32();
    // The count must match the fixed array the loop below fills, otherwise the fields after it
    // would be read out of step.
    if (shops != PeriodFigures::ShopCount) {
        throw StatisticsFormatError("the shop count at byte " +
                                    std::to_string(reader.Position() - 4) + " is " +
                                    std::to_string(shops) + ", not 12");
    }
    for (ShopFigures& shop : period.shops) {
        shop.unitsBought = Count(reader, "a shop's units bought");
        shop.cyclesPaid = Count(reader, "a shop's cycles paid");
    }
    return period;
}

std::uint32_t StoredCrc(std::span<const std::byte> bytes) {
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        // The last four bytes hold the CRC lowest byte first: 44 33 22 11 gives 0x11223344. The
        // caller must pass at least four bytes.
        crc |= static_cast<std::uint32_t>(bytes[bytes.size() - 4 + i]) << (8 * i);
    }
    return crc;
}

}  // namespace

namespace StatisticsFile {

std::vector<std::byte> Encode(const StatisticsRecord& record) {
    engine::MemoryWritableFile file;
    BinaryWriter writer(file);
    writer.WriteBytes(Magic);
    writer.WriteInt32(CurrentVersion);
    writer.WriteInt64(record.firstPlayTicks);
    writer.WriteInt64(record.lastPlayTicks);
    writer.WriteInt64(record.runStartTicks);
    writer.WriteInt64(record.resets);
    WriteBigFloat(writer, record.reputationGained);
    WritePeriod(writer, record.run);
    WritePeriod(writer, record.allTime);
    writer.Flush();
    std::vector<std::byte> bytes = file.Bytes();
    // The CRC is taken before the footer goes on, so it covers the first 520 of 528 bytes and not
    // the tag; Decode cuts off the same body.
    const std::uint32_t crc = engine::Crc32(bytes);
    bytes.insert(bytes.end(), FooterTag.begin(), FooterTag.end());
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(static_cast<std::byte>((crc >> (8 * i)) & 0xFFu));
    }
    return bytes;
}

StatisticsRecord Decode(std::span<const std::byte> bytes) {
    // The length is tested first because std::equal reads four bytes from the input without
    // knowing where it ends.
    if (bytes.size() < Magic.size() || !std::equal(Magic.begin(), Magic.end(), bytes.begin())) {
        throw StatisticsFormatError("not a statistics file (no \"RMst\" at its start)");
    }
    if (bytes.size() < 8) {
        throw StatisticsFormatError("ends at byte " + std::to_string(bytes.size()) +
                                    ", inside the version");
    }
    std::int32_t version = 0;
    for (int i = 0; i < 4; ++i) {
        version |=
            static_cast<std::int32_t>(std::to_integer<std::uint32_t>(bytes[4 + i]) << (8 * i));
    }
    // Checked before the length, so a file of another version is reported as such even when its
    // size differs.
    if (version != CurrentVersion) {
        throw StatisticsFormatError("version " + std::to_string(version) +
                                    " is not one this game reads (" +
                                    std::to_string(CurrentVersion) + ")");
    }
    if (static_cast<std::int64_t>(bytes.size()) != WrittenSize) {
        throw StatisticsFormatError("holds " + std::to_string(bytes.size()) + " bytes, not " +
                                    std::to_string(WrittenSize));
    }
    const std::span<const std::byte> body = bytes.first(bytes.size() - FooterSize);
    if (!std::equal(FooterTag.begin(), FooterTag.end(), bytes.begin() + body.size()) ||
        StoredCrc(bytes) != engine::Crc32(body)) {
        throw StatisticsFormatError("damaged: its CRC does not match its bytes");
    }
    engine::MemoryReadableFile file(body);
    BinaryReader reader(file, static_cast<std::int64_t>(body.size()));
    // These two reads move the reader to byte 8, where the ticks begin.
    reader.ReadInt32();  // the magic number, checked above
    reader.ReadInt32();  // the version
    StatisticsRecord record;
    record.firstPlayTicks = reader.ReadInt64();
    record.lastPlayTicks = reader.ReadInt64();
    record.runStartTicks = reader.ReadInt64();
    record.resets = Count(reader, "the resets");
    record.reputationGained = Amount(reader, "the reputation gained");
    record.run = ReadPeriod(reader);
    record.allTime = ReadPeriod(reader);
    return record;
}

}  // namespace StatisticsFile
}  // namespace rue
