/*
 * Pins down the byte layout of a save file and the rules for reading it, by encoding sample data,
 * changing bytes at known offsets and decoding the result. With B upgrade flags, M manager flags
 * and twelve shops the layout takes 216 + B + M bytes, and Encode adds a footer of 8. Two readers
 * are covered: the local Decode runs SaveFile::Read, which stops after the save time, while
 * SaveFile::Decode also judges the footer and counts the bytes left over. EncodeLayout gives the
 * same bytes without the footer, which the truncation tests depend on.
 */
#include "game/SaveSystem/SaveFile.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "engine/Files/MemoryFile.h"

namespace rue {
namespace {

// Gives fields and entries differing values, so that a swapped or shifted one shows up in a
// comparison. Some are odd on purpose, such as negative previous runs: the reader takes them as
// they are.
SaveData Sample(int bonusCount, int managerCount) {
    SaveData data;
    data.version = SaveFile::CurrentVersion;
    data.value = BigFloat::FromFields(1.5f, 12);
    data.previousRuns = BigFloat::FromFields(-2.25f, 40);
    data.currentRun = BigFloat::FromFields(9.999f, -3);
    for (int i = 0; i < bonusCount; ++i) {
        data.bonusFlags.push_back(i % 3 == 1);
    }
    for (int i = 0; i < managerCount; ++i) {
        data.managerFlags.push_back(i % 2 == 0);
    }
    for (int i = 0; i < SaveFile::ShopCount; ++i) {
        // Units are 37 * i - 1: -1 for the first shop and 36 for the second, the number the offset
        // test looks for.
        data.shops.push_back(
            {i * 37 - 1, i % 2 == 0, i % 3 == 0, 638'000'000'000'000'000LL + i * 1'234'567LL});
    }
    data.saveTicks = 638'500'000'000'000'123LL;
    return data;
}

// Reads the plain layout and knows nothing of the footer; SaveFile::Decode is the call that checks
// it.
SaveData Decode(const std::vector<std::byte>& bytes) {
    engine::MemoryReadableFile file(bytes);
    engine::BinaryReader reader(file);
    return SaveFile::Read(reader);
}

// Returns "(read)" when no error came, a text that no expected message equals, so an unexpected
// success fails the comparison.
std::string FailureOf(const std::vector<std::byte>& bytes) {
    try {
        Decode(bytes);
    } catch (const SaveFormatError& error) {
        return error.what();
    }
    return "(read)";
}

// Puts the value together byte by byte, lowest first, so the check does not depend on the byte
// order of the machine running it.
std::int32_t Int32At(const std::vector<std::byte>& bytes, std::size_t offset) {
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) {
        bits |= static_cast<std::uint32_t>(bytes[offset + i]) << (8 * i);
    }
    return static_cast<std::int32_t>(bits);
}

std::int64_t Int64At(const std::vector<std::byte>& bytes, std::size_t offset) {
    // Going through the unsigned type matters: a low half of 0xFFFFFFFF is -1 as a signed number,
    // and widening that would set all the bits of the high half too.
    const auto low = static_cast<std::uint32_t>(Int32At(bytes, offset));
    const auto high = static_cast<std::uint32_t>(Int32At(bytes, offset + 4));
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(high) << 32) | low);
}

void PutInt32(std::vector<std::byte>& bytes, std::size_t offset, std::int32_t value) {
    for (int i = 0; i < 4; ++i) {
        // The shift is done on the unsigned value, and the cast keeps its low 8 bits: -5 is
        // written as FB FF FF FF.
        bytes[offset + i] = static_cast<std::byte>((static_cast<std::uint32_t>(value) >> (8 * i)));
    }
}

void ExpectSame(const SaveData& a, const SaveData& b) {
    EXPECT_EQ(a.version, b.version);
    for (auto [x, y] : {std::pair{a.value, b.value}, std::pair{a.previousRuns, b.previousRuns},
                        std::pair{a.currentRun, b.currentRun}}) {
        // Compares bits, not numbers: == would call 0 and -0 equal and a NaN different from
        // itself.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(x.Value()), std::bit_cast<std::uint32_t>(y.Value()));
        EXPECT_EQ(x.Exponent(), y.Exponent());
    }
    EXPECT_EQ(a.bonusFlags, b.bonusFlags);
    EXPECT_EQ(a.managerFlags, b.managerFlags);
    // Stops this helper before it indexes past the shorter list. It returns from the helper alone;
    // the calling test goes on.
    ASSERT_EQ(a.shops.size(), b.shops.size());
    for (std::size_t i = 0; i < a.shops.size(); ++i) {
        SCOPED_TRACE("shop " + std::to_string(i + 1));
        EXPECT_EQ(a.shops[i].owned, b.shops[i].owned);
        EXPECT_EQ(a.shops[i].isRunning, b.shops[i].isRunning);
        EXPECT_EQ(a.shops[i].isAuto, b.shops[i].isAuto);
        EXPECT_EQ(a.shops[i].lastUpdateTicks, b.shops[i].lastUpdateTicks);
    }
    EXPECT_EQ(a.saveTicks, b.saveTicks);
}

TEST(SaveFileTest, RoundTripKeepsEveryFieldAndTheLayoutOffsets) {
    // The last pair has B and M far apart, so an offset that mixes them up cannot pass by chance.
    for (auto [b, m] : {std::pair{0, 0}, std::pair{10, 12}, std::pair{37, 5}}) {
        SCOPED_TRACE("B=" + std::to_string(b) + " M=" + std::to_string(m));
        const SaveData data = Sample(b, m);
        const auto bytes = SaveFile::Encode(data);
        ASSERT_EQ(static_cast<std::int64_t>(bytes.size()), SaveFile::WrittenSizeFor(b, m));
        EXPECT_EQ(Int32At(bytes, 0), 1);
        EXPECT_EQ(Int32At(bytes, 8), 12) << "money exponent";
        EXPECT_EQ(Int32At(bytes, 28), b);
        EXPECT_EQ(Int32At(bytes, 32 + b), m);
        EXPECT_EQ(Int32At(bytes, 36 + b + m), 12);
        // Shop records take 14 bytes: 4 for the units, 1 each for running and automatic, 8 for the
        // last update. The second record therefore starts 14 bytes after the first.
        EXPECT_EQ(Int32At(bytes, 40 + b + m + 14), 36) << "the cheese shop's units";
        EXPECT_EQ(static_cast<int>(bytes[40 + b + m + 14 + 4]), 0) << "cheese not running";
        EXPECT_EQ(static_cast<int>(bytes[40 + b + m + 4]), 1) << "bakery running";
        // 40 + B + M is where the records start, and twelve of them take 168 bytes, which gives
        // 208.
        EXPECT_EQ(Int64At(bytes, 208 + b + m), data.saveTicks);
        ExpectSame(Decode(bytes), data);
    }
}

TEST(SaveFileTest, EveryTruncationFailsAndSaysWhere) {
    // B = 3, M = 2: the shop records start at byte 45, the save time at 213.
    const auto bytes = SaveFile::EncodeLayout(Sample(3, 2));
    ASSERT_EQ(bytes.size(), 221u);
    // The loop needs the layout without a footer: a file cut inside the footer would still hold a
    // whole save and be read.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        const std::vector<std::byte> cut(bytes.begin(), bytes.begin() + size);
        ASSERT_NE(FailureOf(cut), "(read)") << "a file of " << size << " bytes cannot be a save";
    }
    struct Case {
        std::size_t size;
        const char* message;
    };
    const Case cases[] = {
        {0, "ends at byte 0, inside the version"},
        {6, "ends at byte 6, inside the money (mantissa)"},
        {27, "ends at byte 27, inside the current run (exponent)"},
        {30, "ends at byte 30, inside the upgrade count"},
        {34, "ends at byte 34, inside upgrade flag 3 of 3"},
        {36, "ends at byte 36, inside the manager count"},
        {42, "ends at byte 42, inside the shop count"},
        {140, "ends at byte 140, inside shop record 7 of 12"},
        {212, "ends at byte 212, inside shop record 12 of 12"},
        {220, "ends at byte 220, inside the save time"},
    };
    // For example, record 7 starts at 45 + 6 * 14 = 129 and ends at byte 142, so a file of 140
    // bytes breaks off inside it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        EXPECT_EQ(FailureOf({bytes.begin(), bytes.begin() + c.size}), c.message);
    }
}

TEST(SaveFileTest, ShopCountAboveTwelveIsRefusedAndBelowIsRead) {
    auto bytes = SaveFile::EncodeLayout(Sample(2, 1));
    const std::size_t countOffset = 36 + 2 + 1;
    PutInt32(bytes, countOffset, 13);
    EXPECT_EQ(FailureOf(bytes), "shop count 13 at byte 39 is above 12");

    // Fewer records: the save time follows the last one.
    SaveData three = Sample(2, 1);
    three.shops.resize(3);
    const auto shorter = SaveFile::EncodeLayout(three);
    // Nine records fewer make 219 - 9 * 14 = 93 bytes.
    EXPECT_EQ(shorter.size(), SaveFile::SizeFor(2, 1) - 9 * SaveFile::ShopRecordSize);
    ExpectSame(Decode(shorter), three);
}

TEST(SaveFileTest, NegativeCountsReadAsNoEntries) {
    SaveData empty = Sample(0, 0);
    empty.shops.clear();
    auto bytes = SaveFile::Encode(empty);
    // With all three lists empty the counts lie next to each other at 28, 32 and 36. A negative
    // count takes up no entries, so the save time is still found at byte 40. The footer no longer
    // fits these bytes, which Read does not look at.
    PutInt32(bytes, 28, -5);   // upgrades
    PutInt32(bytes, 32, -1);   // managers
    PutInt32(bytes, 36, -12);  // shops
    const SaveData read = Decode(bytes);
    EXPECT_TRUE(read.bonusFlags.empty());
    EXPECT_TRUE(read.managerFlags.empty());
    EXPECT_TRUE(read.shops.empty());
    EXPECT_EQ(read.saveTicks, empty.saveTicks);
}

TEST(SaveFileTest, BytesAfterTheSaveTimeAreIgnored) {
    const SaveData data = Sample(4, 4);
    auto bytes = SaveFile::Encode(data);
    for (int i = 0; i < 100; ++i) {
        bytes.push_back(static_cast<std::byte>(0xA5));
    }
    ExpectSame(Decode(bytes), data);
}

TEST(SaveFileTest, AFileOfZerosReadsAsAllZero) {
    // All counts in it are zero, so the reader takes just 48 of these 238 bytes and leaves the
    // rest.
    const std::vector<std::byte> zeros(SaveFile::SizeFor(10, 12), std::byte{0});
    const SaveData read = Decode(zeros);
    EXPECT_TRUE(read.IsAllZero());
    EXPECT_EQ(read.saveTicks, 0);

    SaveData newGame;
    newGame.version = SaveFile::CurrentVersion;
    newGame.shops.resize(SaveFile::ShopCount);
    EXPECT_FALSE(Decode(SaveFile::Encode(newGame)).IsAllZero())
        << "a real save always has its version and twelve shops";
    SaveData negativeZero;
    // -0.0f equals 0 as a number but has its sign bit set, so the test for zeros has to look at
    // bits.
    negativeZero.value = BigFloat::FromFields(-0.0f, 0);
    EXPECT_FALSE(negativeZero.IsAllZero()) << "-0 has a non-zero byte";
}

TEST(SaveFileTest, TheFooterMatchesAWrittenFileAndCatchesEveryBitFlipOfTheLayout) {
    const SaveData data = Sample(10, 12);
    const auto written = SaveFile::Encode(data);
    const DecodedSave good = SaveFile::Decode(written);
    EXPECT_EQ(good.footer, FooterState::Matches);
    EXPECT_EQ(good.trailingBytes, 0);
    EXPECT_EQ(good.size, SaveFile::WrittenSizeFor(10, 12));
    ExpectSame(good.data, data);
    // The plain layout's reader takes the footer for ignored trailing bytes.
    ExpectSame(Decode(written), data);

    const std::size_t layout = written.size() - SaveFile::FooterSize;
    int mismatches = 0;
    // The layout has 238 bytes here, so 1904 files are tried, each with a single bit changed.
    for (std::size_t bit = 0; bit < layout * 8; ++bit) {
        auto flipped = written;
        flipped[bit / 8] ^= static_cast<std::byte>(1U << (bit % 8));
        // Asks for the footer state alone: a flip in a count can make the layout unreadable, and a
        // full Decode would then throw.
        mismatches += SaveFile::FooterOf(flipped) == FooterState::Mismatch ? 1 : 0;
    }
    EXPECT_EQ(mismatches, static_cast<int>(layout * 8)) << "every flip in the layout is seen";

    struct Case {
        const char* what;
        std::vector<std::byte> bytes;
        FooterState footer;
        std::int64_t trailing;
    };
    auto withTrailing = SaveFile::EncodeLayout(data);
    withTrailing.insert(withTrailing.end(), 100, std::byte{0xA5});
    auto trailingThenFooter = withTrailing;
    SaveFile::AppendFooter(trailingThenFooter);
    // A footer whose tag is not recognised counts as none, so its 8 bytes become trailing bytes.
    // With a damaged checksum they are counted as trailing too; a footer that matches is left out
    // of the count.
    auto tagFlipped = written;
    tagFlipped[layout] ^= std::byte{0x01};
    auto crcFlipped = written;
    // The tag fills the first 4 bytes of the footer and the checksum the next 4, so + 5 hits the
    // checksum.
    crcFlipped[layout + 5] ^= std::byte{0x80};
    const Case cases[] = {
        {"no footer (an older file)", SaveFile::EncodeLayout(data), FooterState::None, 0},
        {"bytes after the save time, no footer", withTrailing, FooterState::None, 100},
        {"bytes after the save time, then a footer", trailingThenFooter, FooterState::Matches, 100},
        {"the tag damaged: no footer, the layout intact", tagFlipped, FooterState::None, 8},
        {"the CRC damaged", crcFlipped, FooterState::Mismatch, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DecodedSave decoded = SaveFile::Decode(c.bytes);
        EXPECT_EQ(decoded.footer, c.footer);
        EXPECT_EQ(decoded.trailingBytes, c.trailing);
        ExpectSame(decoded.data, data);
    }
}

TEST(SaveFileTest, ACountAboveTheBytesLeftFailsAtOnce) {
    auto bytes = SaveFile::EncodeLayout(Sample(3, 2));
    // The count is checked against what is left before any flag is read: 221 bytes less the 32 up
    // to the end of the count leaves 189.
    PutInt32(bytes, 28, 2'000'000'000);
    try {
        SaveFile::Decode(bytes);
        FAIL() << "read";
    } catch (const SaveFormatError& error) {
        EXPECT_STREQ(error.what(),
                     "upgrade count 2000000000 at byte 28 is more than the 189 bytes left");
        EXPECT_EQ(error.Offset(), 28);
    }
    bytes = SaveFile::EncodeLayout(Sample(3, 2));
    // The manager count follows the three upgrade flags, at 32 + 3.
    PutInt32(bytes, 35, 1'000'000);
    EXPECT_THROW(SaveFile::Decode(bytes), SaveFormatError) << "the manager count";
}

TEST(SaveFileTest, MoneyThatIsNoNumberIsNotFinite) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float value, previousRuns, currentRun;
        bool finite;
    };
    const Case cases[] = {
        {1.5f, -2.0f, 0.0f, true},  // negative money is a number: values are not range-checked
        {nan, 1.0f, 1.0f, false},
        {1.0f, inf, 1.0f, false},
        {1.0f, 1.0f, -inf, false},
        {std::bit_cast<float>(0xFFFFFFFFU), 1.0f, 1.0f, false},  // an erased flash block
    };
    // The bad value sits in a different field from case to case, so a check that skipped one of
    // the three amounts would be noticed.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " " + std::to_string(c.previousRuns) + " " +
                     std::to_string(c.currentRun));
        SaveData data = Sample(0, 0);
        data.value = BigFloat::FromFields(c.value, 0);
        data.previousRuns = BigFloat::FromFields(c.previousRuns, 0);
        data.currentRun = BigFloat::FromFields(c.currentRun, 0);
        EXPECT_EQ(data.HasFiniteMoney(), c.finite);
    }
}

}  // namespace
}  // namespace rue
