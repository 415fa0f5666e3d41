/*
 * Checks the binary field format from both sides: the exact bytes the writer produces, and the
 * values the reader gets back from them. The writer gathers fields in a buffer and hands them to
 * the file on Flush, so each test flushes before it looks at the file or opens a reader on it. The
 * in-memory files make every byte visible without touching a disk.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/Files/BinaryReader.h"
#include "engine/Files/BinaryWriter.h"
#include "engine/Files/MemoryFile.h"

namespace rue::engine {
namespace {

// Takes ints because std::byte does not convert from number literals. Values are expected to lie
// in 0 to 255, since the cast keeps only the low eight bits.
std::vector<std::byte> Bytes(std::initializer_list<int> values) {
    std::vector<std::byte> bytes;
    for (int v : values) {
        bytes.push_back(static_cast<std::byte>(v));
    }
    return bytes;
}

TEST(BinaryWriterTest, WritesLittleEndianFields) {
    MemoryWritableFile file;
    BinaryWriter writer(file);
    writer.WriteInt32(0x01020304);
    // In two's complement -2 is 0xFFFFFFFE, so its lowest byte, FE, comes first in the file.
    writer.WriteInt32(-2);
    writer.WriteSingle(1.0f);  // 0x3F800000
    writer.WriteBoolean(true);
    writer.WriteBoolean(false);
    writer.WriteInt64(0x0102030405060708LL);
    // Position counts buffered bytes too: 4 + 4 + 4 + 1 + 1 + 8 = 22.
    EXPECT_EQ(writer.Position(), 22);
    EXPECT_TRUE(file.Bytes().empty()) << "nothing reaches the file before a flush";
    writer.Flush();
    EXPECT_EQ(file.Bytes(),
              Bytes({0x04, 0x03, 0x02, 0x01, 0xFE, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x80,
                     0x3F, 0x01, 0x00, 0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01}));
}

TEST(BinaryReaderTest, ReadsBackWhatTheWriterWrote) {
    MemoryWritableFile file;
    BinaryWriter writer(file);
    const float nanBits = std::bit_cast<float>(0x7FC01234u);
    writer.WriteInt32(std::numeric_limits<std::int32_t>::min());
    writer.WriteInt64(std::numeric_limits<std::int64_t>::max());
    writer.WriteSingle(-3.25e-20f);
    writer.WriteSingle(nanBits);
    writer.WriteBoolean(true);
    writer.Flush();

    MemoryReadableFile in(file.Bytes());
    BinaryReader reader(in);
    EXPECT_EQ(reader.ReadInt32(), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(reader.ReadInt64(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(reader.ReadSingle(), -3.25e-20f);
    // Compared as bits because a NaN is unequal even to itself. The low digits 1234 show that its
    // payload survives as well.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(reader.ReadSingle()), 0x7FC01234u)
        << "float fields keep their exact bits";
    EXPECT_TRUE(reader.ReadBoolean());
    EXPECT_EQ(reader.Position(), 21);
    EXPECT_TRUE(reader.AtEnd());
}

TEST(BinaryReaderTest, AnyNonZeroByteIsTrue) {
    const auto bytes = Bytes({0, 1, 2, 0xFF});
    MemoryReadableFile in(bytes);
    BinaryReader reader(in);
    EXPECT_FALSE(reader.ReadBoolean());
    EXPECT_TRUE(reader.ReadBoolean());
    EXPECT_TRUE(reader.ReadBoolean());
    EXPECT_TRUE(reader.ReadBoolean());
}

TEST(BinaryReaderTest, ReadPastTheEndFailsCleanlyAndConsumesNothing) {
    const auto bytes = Bytes({1, 0, 0, 0, 7, 8, 9});
    MemoryReadableFile in(bytes);
    BinaryReader reader(in);
    EXPECT_EQ(reader.ReadInt32(), 1);
    try {
        // The read starts at offset 4 and would end at 12, but the file stops at 7. The error
        // reports those last two numbers: where the data ends and how far it would have to reach.
        reader.ReadInt64();
        FAIL() << "an int64 needs 8 bytes, 3 are left";
    } catch (const EndOfFileError& error) {
        EXPECT_EQ(error.Position(), 7);
        EXPECT_EQ(error.Needed(), 12);
    }
    EXPECT_EQ(reader.Position(), 4);
    EXPECT_EQ(reader.ReadByte(), 7) << "the failed read left its bytes in place";
    // Only the bytes 8 and 9 remain, too few for an int32, yet enough that the reader is not at
    // its end.
    EXPECT_THROW(reader.ReadInt32(), EndOfFileError);
    EXPECT_FALSE(reader.AtEnd());
}

TEST(BinaryReaderTest, ReadsAcrossChunkBoundaries) {
    // More than one internal chunk, with values straddling the boundary.
    MemoryWritableFile file;
    BinaryWriter writer(file);
    for (std::int32_t i = 0; i < 3000; ++i) {
        writer.WriteBoolean(i % 3 == 0);
        // The boolean in front makes each record 5 bytes, so integers start at offsets 1, 6, 11
        // and so on, not at multiples of four. 3000 records give the 15000 bytes expected below.
        writer.WriteInt32(i * 7919);
    }
    writer.Flush();
    ASSERT_EQ(file.Bytes().size(), 15000u);
    MemoryReadableFile in(file.Bytes());
    BinaryReader reader(in);
    for (std::int32_t i = 0; i < 3000; ++i) {
        ASSERT_EQ(reader.ReadBoolean(), i % 3 == 0) << i;
        ASSERT_EQ(reader.ReadInt32(), i * 7919) << i;
    }
    EXPECT_TRUE(reader.AtEnd());
}

}  // namespace
}  // namespace rue::engine
