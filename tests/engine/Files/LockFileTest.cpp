#include "engine/Files/LockFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "tests/support/TempFolder.h"

namespace rue::engine {
namespace {

TEST(LockFileTest, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    testing::TempFolder folder;
    const std::string path = folder / "rue.lock";
    std::string why;
    auto first = LockFile::TryAcquire(path, why);
    ASSERT_TRUE(first.has_value()) << why;

    auto second = LockFile::TryAcquire(path, why);
    EXPECT_FALSE(second.has_value());
    EXPECT_EQ(why, "another copy of the game is already running on this data folder (process " +
                       std::to_string(::getpid()) + ")");

    first.reset();
    auto third = LockFile::TryAcquire(path, why);
    EXPECT_TRUE(third.has_value()) << why;
}

TEST(LockFileTest, AnUnreachableFolderIsExplained) {
    std::string why;
    EXPECT_FALSE(LockFile::TryAcquire("/nonexistent-folder/rue.lock", why).has_value());
    EXPECT_NE(why.find("cannot open the lock file"), std::string::npos) << why;
}

}  // namespace
}  // namespace rue::engine
