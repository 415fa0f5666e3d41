/*
 * These tests check the boost file from both sides: the pure conversion between an end time and
 * its bytes, and the storage that keeps more than one such file on disk. The conversion tests
 * damage encoded bytes in memory and expect a refusal with an exact reason. The storage tests run
 * on a real temporary folder behind a file system that can be told to fail, and they judge a write
 * by what the next read returns.
 */
#include "game/SaveSystem/BoostFile.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Files/Crc32.h"
#include "engine/Files/TemporaryFolder.h"
#include "tests/support/FaultInjectingFileSystem.h"

namespace rue {
namespace {

constexpr std::int64_t End = 638'000'000'000'000'123;

TEST(BoostFileTest, TheEndRoundTripsThroughTwentyBytes) {
    // With -1 all 64 bits are set, so a dropped byte or a lost sign would show, as zero alone
    // would not reveal.
    for (const std::int64_t end : {std::int64_t{0}, End, std::int64_t{-1}}) {
        const std::vector<std::byte> bytes = BoostFile::Encode(end);
        ASSERT_EQ(bytes.size(), BoostFile::Size);
        EXPECT_EQ(static_cast<char>(bytes[0]), 'R');
        EXPECT_EQ(static_cast<int>(bytes[4]), 1);  // version 1, little-endian
        std::string why;
        EXPECT_EQ(BoostFile::Decode(bytes, why), end) << why;
    }
}

TEST(BoostFileTest, DamagedOrForeignBytesAreRefusedWithTheReason) {
    // Every single flipped bit is caught (by the tag or the checksum).
    const std::vector<std::byte> good = BoostFile::Encode(End);
    // Twenty bytes give 160 flips; bit 37, for example, is byte 4 with mask 1 << 5.
    for (std::size_t bit = 0; bit < good.size() * 8; ++bit) {
        std::vector<std::byte> bytes = good;
        bytes[bit / 8] ^= static_cast<std::byte>(1u << (bit % 8));
        std::string why;
        EXPECT_FALSE(BoostFile::Decode(bytes, why)) << "bit " << bit;
    }
    struct Case {
        const char* name;
        std::function<void(std::vector<std::byte>&)> change;
        const char* why;
    };
    // Writes the checksum of the first 16 bytes into bytes 16 to 19, lowest byte first. Without it
    // an edited tag or version would also carry a wrong checksum, and the case would not isolate
    // the reason it is meant to test.
    const auto reseal = [](std::vector<std::byte>& bytes) {
        const std::uint32_t crc = engine::Crc32(std::span(bytes).first(16));
        for (int i = 0; i < 4; ++i) {
            bytes[16 + static_cast<std::size_t>(i)] = static_cast<std::byte>(crc >> (8 * i));
        }
    };
    const Case cases[] = {
        {"cut short", [](std::vector<std::byte>& b) { b.resize(12); },
         "it is 12 bytes long, not 20"},
        {"longer", [](std::vector<std::byte>& b) { b.push_back(std::byte{0}); },
         "it is 21 bytes long, not 20"},
        {"empty", [](std::vector<std::byte>& b) { b.clear(); }, "it is 0 bytes long, not 20"},
        {"a save file's tag",
         [&](std::vector<std::byte>& b) {
             b[2] = std::byte{'c'};
             b[3] = std::byte{'k'};
             reseal(b);
         },
         "it does not begin with the boost file's tag"},
        {"a newer version",
         [&](std::vector<std::byte>& b) {
             b[4] = std::byte{2};
             reseal(b);
         },
         "it has version 2, which this game does not read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::byte> bytes = good;
        c.change(bytes);
        std::string why;
        EXPECT_FALSE(BoostFile::Decode(bytes, why));
        EXPECT_EQ(why, c.why);
    }
}

class BoostFilesTest : public ::testing::Test {
protected:
    engine::TemporaryFolder folder;
    engine::PosixFileSystem posix;
    // The members wrap one another by reference, posix in faulty, faulty in files, files in boost,
    // so their declaration order is also the required construction order.
    engine::FaultInjectingFileSystem faulty{posix};
    engine::Files files{faulty, folder.Path()};
    engine::MemoryLog log;
    BoostFiles boost{files, log};
};

TEST_F(BoostFilesTest, TheNewestReadableFileIsTakenAndADamagedOneIsSkippedAndLogged) {
    EXPECT_FALSE(boost.Read());  // a new device: nothing, and nothing to warn of
    EXPECT_TRUE(log.Lines().empty());
    boost.Write(End - 5);
    boost.Write(End);
    EXPECT_EQ(boost.Read(), End);
    // The temporary stream closes at the end of this statement, so its 16 bytes are on disk before
    // the next read. They replace the newer end, which leaves End - 5 as the best answer.
    std::ofstream(folder / "boost_0.dat", std::ios::binary) << "not a boost file";
    EXPECT_EQ(boost.Read(), End - 5);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("boost_0.dat cannot be read: it is 16 bytes long"),
              std::string::npos)
        << log.Lines()[0].text;
}

TEST_F(BoostFilesTest, AWriteThatFailsAtAnyStepLeavesTheFilesAsTheyWere) {
    boost.Write(End - 5);
    // A healthy write is counted first, to learn how many operations there are to fail.
    faulty.ResetCount();
    boost.Write(End);
    const std::int64_t operations = faulty.OperationCount();
    ASSERT_GT(operations, 3);
    for (std::int64_t operation = 1; operation <= operations; ++operation) {
        SCOPED_TRACE(operation);
        faulty.Heal();
        // Puts the old end back as the newest, whatever the previous round left. The count is
        // reset after it, so operation 1 belongs to the write under test.
        boost.Write(End - 5);
        faulty.ResetCount();
        faulty.Inject(
            {operation, engine::FaultInjectingFileSystem::Mode::FromThenOn, ENOSPC, true});
        // The write may throw or not, depending on the step that fails; the test judges the read
        // that follows.
        try {
            boost.Write(End);
        } catch (const engine::FileError&) {
        }
        faulty.Heal();
        // Either the old end or the new one, never nothing.
        const auto read = boost.Read();
        ASSERT_TRUE(read);
        EXPECT_TRUE(*read == End - 5 || *read == End) << *read;
    }
}

}  // namespace
}  // namespace rue
