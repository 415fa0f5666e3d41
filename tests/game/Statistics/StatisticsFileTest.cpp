/*
 * Sends a filled statistics record through Encode and Decode, then feeds Decode spoiled copies of
 * the same bytes and checks the wording of each refusal. Played builds the record both tests start
 * from, and ExpectSame compares a decoded record with the original field by field. The refusals
 * also pin the order of the checks: the opening mark is judged before the size, and both version
 * and size before the CRC.
 */
#include "game/Statistics/StatisticsFile.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "game/BigFloat/Conversions.h"

namespace rue {
namespace {

// The run and all-time blocks get different money, seconds and shop figures, so a reader that
// swapped the two would fail the comparison.
StatisticsRecord Played() {
    StatisticsRecord record;
    record.firstPlayTicks = 638'000'000'000'000'000;
    record.lastPlayTicks = record.firstPlayTicks + 9'000'000'000;
    record.runStartTicks = record.firstPlayTicks + 4'000'000'000;
    record.resets = 3;
    record.reputationGained = BigFloat(1.25f, 4);
    record.run.moneyEarned = BigFloat(4.5f, 12);
    record.run.secondsPlayed = 1234.5678901;
    record.run.bestIncomePerSecond = BigFloat(7.75f, 9);
    record.run.bubblesTapped = 5;
    record.run.videosWatched = 2;
    record.allTime = record.run;
    // An exponent of 3003 is far beyond the range of a double, so money that passed through one on
    // its way to the file would not come back.
    record.allTime.moneyEarned = BigFloat(2.0f, 3003);
    record.allTime.secondsPlayed = 86400.0 * 40;
    for (int i = 0; i < PeriodFigures::ShopCount; ++i) {
        record.run.shops[i] = {i * 10, i * 1000 + 1};
        // Adding 2^40 pushes the second figure past 32 bits, so a narrowed count would show. Shop
        // 3 gets 307 and 1099511627779.
        record.allTime.shops[i] = {i * 100 + 7, (std::int64_t{1} << 40) + i};
    }
    return record;
}

// Equality is exact, even for the seconds, because the file must not round anything. A field added
// to the record needs a line here too, or its loss would go unnoticed.
void ExpectSame(const StatisticsRecord& a, const StatisticsRecord& b) {
    EXPECT_EQ(a.firstPlayTicks, b.firstPlayTicks);
    EXPECT_EQ(a.lastPlayTicks, b.lastPlayTicks);
    EXPECT_EQ(a.runStartTicks, b.runStartTicks);
    EXPECT_EQ(a.resets, b.resets);
    EXPECT_TRUE(SameBits(a.reputationGained, b.reputationGained));
    for (const auto& [x, y] : {std::pair{&a.run, &b.run}, std::pair{&a.allTime, &b.allTime}}) {
        EXPECT_TRUE(SameBits(x->moneyEarned, y->moneyEarned));
        EXPECT_EQ(x->secondsPlayed, y->secondsPlayed);
        EXPECT_TRUE(SameBits(x->bestIncomePerSecond, y->bestIncomePerSecond));
        EXPECT_EQ(x->bubblesTapped, y->bubblesTapped);
        EXPECT_EQ(x->videosWatched, y->videosWatched);
        EXPECT_EQ(x->shops, y->shops);
    }
}

TEST(StatisticsFileTest, AWrittenFileReadsBackAsItWasWritten) {
    const StatisticsRecord record = Played();
    const std::vector<std::byte> bytes = StatisticsFile::Encode(record);
    EXPECT_EQ(static_cast<std::int64_t>(bytes.size()), StatisticsFile::WrittenSize);
    ExpectSame(StatisticsFile::Decode(bytes), record);
    // A new player's empty figures too.
    ExpectSame(StatisticsFile::Decode(StatisticsFile::Encode({})), StatisticsRecord{});
}

TEST(StatisticsFileTest, OnlyAWholeFileOfThisVersionIsRead) {
    const std::vector<std::byte> good = StatisticsFile::Encode(Played());
    // Flips one bit and keeps the size, so the mark, version and size still pass when the spoiled
    // byte lies beyond them.
    auto flipped = [&](std::size_t at) {
        std::vector<std::byte> bytes = good;
        bytes[at] ^= std::byte{0x10};
        return bytes;
    };
    auto cut = [&](std::size_t size) {
        return std::vector<std::byte>(good.begin(), good.begin() + static_cast<long>(size));
    };
    std::vector<std::byte> newer = good;
    // Byte 4 is the low byte of the version, right after the four-byte mark. The CRC is left as it
    // was, yet the version is what must be reported.
    newer[4] = std::byte{2};
    std::vector<std::byte> longer = good;
    longer.push_back(std::byte{0});
    const std::string text = "{\"money\": 12}";
    std::vector<std::byte> foreign;
    for (char c : text) {
        foreign.push_back(static_cast<std::byte>(c));
    }
    struct Case {
        const char* name;
        std::vector<std::byte> bytes;
        const char* message;
    };
    const Case cases[] = {
        {"a bit of the first play", flipped(9), "damaged: its CRC does not match its bytes"},
        {"a bit of a shop's cycles", flipped(400), "damaged: its CRC does not match its bytes"},
        {"a bit of the CRC", flipped(good.size() - 1), "damaged: its CRC does not match its bytes"},
        {"cut short", cut(300), "holds 300 bytes, not 528"},
        {"cut inside the version", cut(6), "ends at byte 6, inside the version"},
        {"a byte more", longer, "holds 529 bytes, not 528"},
        {"empty", {}, "not a statistics file (no \"RMst\" at its start)"},
        {"another file", foreign, "not a statistics file (no \"RMst\" at its start)"},
        {"a newer version", newer, "version 2 is not one this game reads (1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            StatisticsFile::Decode(c.bytes);
            // This failure does not end the test, so the remaining cases still run.
            ADD_FAILURE() << "read as a statistics file";
        } catch (const StatisticsFormatError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

}  // namespace
}  // namespace rue
