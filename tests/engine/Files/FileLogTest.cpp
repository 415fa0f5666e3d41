/*
 * Checks that a FileLog stamps its lines, sets the previous run's file aside, stays under a size
 * cap and never lets a file problem reach its caller. A fake clock makes the stamps exact, and a
 * faulty file system provides the disk errors. RepeatLimitingLog sits in front of another log,
 * holds back repeated lines and reports later how many there were.
 */
#include "engine/Files/FileLog.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Core/Clock.h"
#include "engine/Core/DateTime.h"
#include "engine/Files/TemporaryFolder.h"
#include "tests/support/FaultInjectingFileSystem.h"
#include "tests/support/NotInWasm.h"

namespace rue::engine {
namespace {

// A file that cannot be opened gives an empty string, so a missing log shows up as a failed
// comparison rather than an exception.
std::string Slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(FileLogTest, StampsEveryLineAndKeepsThePreviousRun) {
    engine::TemporaryFolder folder;
    PosixFileSystem fs;
    FakeClock clock(DateTime{2024, 5, 1, 14, 3, 7, 2'500'000}.ToTicks());
    {
        FileLog log(fs, clock, folder / "rue.log", folder / "rue.previous.log");
        log.Info("first run");
    }
    {
        // Opening a log at a path already in use moves the old text to the second path first. The
        // scopes matter: the first log is destroyed before this one takes over its file.
        FileLog log(fs, clock, folder / "rue.log", folder / "rue.previous.log");
        log.Info("Elapsed time since last save: 00:01:30");
        log.Error("Save failed");
    }
    // 2'500'000 ticks are a quarter of a second, hence the .250 in the stamp.
    EXPECT_EQ(Slurp(folder / "rue.previous.log"), "2024-05-01 14:03:07.250 [info] first run\n");
    EXPECT_EQ(Slurp(folder / "rue.log"),
              "2024-05-01 14:03:07.250 [info] Elapsed time since last save: 00:01:30\n"
              "2024-05-01 14:03:07.250 [error] Save failed\n");
}

TEST(FileLogTest, AFailingFileIsDroppedWithoutFailingTheCaller) {
    engine::TemporaryFolder folder;
    PosixFileSystem fs;
    FaultInjectingFileSystem faulty(fs);
    FakeClock clock;
    FileLog log(faulty, clock, folder / "rue.log", folder / "rue.previous.log");
    ASSERT_TRUE(log.IsOpen());
    // Counted from the operations that opening the log has already used, so the fault strikes the
    // second one still to come.
    faulty.Inject({.operation = faulty.OperationCount() + 2, .errorCode = ENOSPC});
    log.Info("written");
    EXPECT_NO_THROW(log.Info("the disk is full"));
    EXPECT_FALSE(log.IsOpen());
    EXPECT_NO_THROW(log.Info("dropped"));
    // Giving up on the file must also close it, or the handle would stay open for as long as the
    // log lives.
    EXPECT_EQ(faulty.OpenFiles(), 0);

    // The parent folders are missing. The constructor does not throw; it leaves a log that is
    // simply not open.
    FileLog unreachable(fs, clock, folder / "no/such/rue.log", folder / "no/such/prev.log");
    EXPECT_FALSE(unreachable.IsOpen());
}

TEST(FileLogTest, NeverGrowsPastItsCapAndKeepsTheLinesBefore) {
    engine::TemporaryFolder folder;
    PosixFileSystem fs;
    FakeClock clock(DateTime{2024, 5, 1, 14, 3, 7}.ToTicks());
    const std::string path = folder / "rue.log";
    constexpr std::size_t Cap = 1000;
    {
        // A hundred lines come to more than 5000 bytes, while the two files together may hold at
        // most 2000. The oldest lines are therefore lost along the way, and only the newest are
        // looked for below.
        FileLog log(fs, clock, path, folder / "rue.previous.log", Cap);
        for (int i = 0; i < 100; ++i) {
            log.Info("line " + std::to_string(i) + " of a long run");  // 50 bytes each
        }
        EXPECT_TRUE(log.IsOpen());
    }
    EXPECT_LE(std::filesystem::file_size(path), Cap);
    EXPECT_LE(std::filesystem::file_size(path + ".1"), Cap);
    EXPECT_NE(Slurp(path).find("line 99 of a long run\n"), std::string::npos);
    // The file with .1 added holds the lines from before the latest rollover.
    EXPECT_NE(Slurp(path + ".1").find("of a long run"), std::string::npos);
}

TEST(FileLogTest, ANamedPipeAtTheLogIsDroppedWithoutWaiting) {
    RUE_NOT_IN_WASM("a named pipe");
    engine::TemporaryFolder folder;
    PosixFileSystem fs;
    FakeClock clock;
    const std::string path = folder / "rue.log";
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    // Opening the pipe for writing without a reader would wait forever.
    FileLog log(fs, clock, path, folder / "rue.previous.log");
    EXPECT_FALSE(log.IsOpen());
    EXPECT_NO_THROW(log.Info("nowhere to go"));
}

TEST(RepeatLimitingLogTest, ALineRepeatedEveryFrameCostsALineAMinute) {
    MemoryLog sink;
    FakeClock clock;
    {
        // Lives in its own scope because its destructor writes the counts still held back, which
        // are the last two expected lines. The sink is declared outside so that it outlives the
        // limiter.
        RepeatLimitingLog log(sink, clock);
        // Two errors every frame at 50 frames a second for three minutes.
        for (int frame = 0; frame < 3 * 60 * 50; ++frame) {
            log.Error("value is greater than long.MaxValue.");
            log.Warning("another");
            if (frame == 10) {
                log.Info("once");
            }
            // A frame lasts 200'000 ticks, so a minute is 3000 frames. Each text is written at
            // frames 0, 3000 and 6000, with 2999 repeats held back after each of them. The line
            // logged once has no repeats and so gets no count.
            clock.AdvanceTicks(Clock::TicksPerSecond / 50);
        }
    }
    std::vector<std::string> lines;
    for (const auto& line : sink.Lines()) {
        lines.push_back(std::string(LevelName(line.level)) + " " + line.text);
    }
    const std::vector<std::string> expected = {
        "error value is greater than long.MaxValue.",
        "warning another",
        "info once",
        "error value is greater than long.MaxValue. (and 2999 more times before this one, not "
        "written)",
        "warning another (and 2999 more times before this one, not written)",
        "error value is greater than long.MaxValue. (and 2999 more times before this one, not "
        "written)",
        "warning another (and 2999 more times before this one, not written)",
        "warning another (2999 more times, not written)",
        "error value is greater than long.MaxValue. (2999 more times, not written)",
    };
    EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace rue::engine
