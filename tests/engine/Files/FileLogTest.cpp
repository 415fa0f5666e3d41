#include "engine/Files/FileLog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/Core/Clock.h"
#include "engine/Core/DateTime.h"
#include "tests/support/FaultInjectingFileSystem.h"
#include "tests/support/TempFolder.h"

namespace rue::engine {
namespace {

std::string Slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(FileLogTest, StampsEveryLineAndKeepsThePreviousRun) {
    testing::TempFolder folder;
    PosixFileSystem fs;
    FakeClock clock(DateTime{2024, 5, 1, 14, 3, 7, 2'500'000}.ToTicks());
    {
        FileLog log(fs, clock, folder / "rue.log", folder / "rue.previous.log");
        log.Info("first run");
    }
    {
        FileLog log(fs, clock, folder / "rue.log", folder / "rue.previous.log");
        log.Info("Elapsed time since last save: 00:01:30");
        log.Error("Save failed");
    }
    EXPECT_EQ(Slurp(folder / "rue.previous.log"), "2024-05-01 14:03:07.250 [info] first run\n");
    EXPECT_EQ(Slurp(folder / "rue.log"),
              "2024-05-01 14:03:07.250 [info] Elapsed time since last save: 00:01:30\n"
              "2024-05-01 14:03:07.250 [error] Save failed\n");
}

TEST(FileLogTest, AFailingFileIsDroppedWithoutFailingTheCaller) {
    testing::TempFolder folder;
    PosixFileSystem fs;
    FaultInjectingFileSystem faulty(fs);
    FakeClock clock;
    FileLog log(faulty, clock, folder / "rue.log", folder / "rue.previous.log");
    ASSERT_TRUE(log.IsOpen());
    faulty.Inject({.operation = faulty.OperationCount() + 2, .errorCode = ENOSPC});
    log.Info("written");
    EXPECT_NO_THROW(log.Info("the disk is full"));
    EXPECT_FALSE(log.IsOpen());
    EXPECT_NO_THROW(log.Info("dropped"));
    EXPECT_EQ(faulty.OpenFiles(), 0);

    FileLog unreachable(fs, clock, folder / "no/such/rue.log", folder / "no/such/prev.log");
    EXPECT_FALSE(unreachable.IsOpen());
}

}  // namespace
}  // namespace rue::engine
