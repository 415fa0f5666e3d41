/*
 * Checks that a lock on a data folder keeps a second holder out until the first lets go, even with
 * the lock file deleted or replaced by a symbolic link, and that a refusal says why.
 * LockFile::TryAcquire returns an optional holder and, when it fails, leaves the reason in the
 * string passed to it. The lock lasts as long as that holder, so the tests keep the first one in
 * scope while they try for a second.
 */
#include "engine/Files/LockFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/Files/TemporaryFolder.h"
#include "tests/support/NotInWasm.h"

namespace rue::engine {
namespace {

// A file that cannot be opened reads as an empty string, so a comparison fails instead of
// throwing.
std::string Content(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LockFileTest, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    RUE_NOT_IN_WASM("a file lock");
    engine::TemporaryFolder folder;
    std::string why;
    auto first = LockFile::TryAcquire(folder.Path(), "rue.lock", why);
    ASSERT_TRUE(first.has_value()) << why;
    EXPECT_EQ(Content(folder / "rue.lock"), std::to_string(::getpid()) + "\n");

    // Both attempts come from one process, so the lock must refuse its own process too, and the id
    // in the message is ours.
    auto second = LockFile::TryAcquire(folder.Path(), "rue.lock", why);
    EXPECT_FALSE(second.has_value());
    EXPECT_EQ(why, "another copy of the game is already running on this data folder (process " +
                       std::to_string(::getpid()) + ")");

    first.reset();
    auto third = LockFile::TryAcquire(folder.Path(), "rue.lock", why);
    EXPECT_TRUE(third.has_value()) << why;
}

TEST(LockFileTest, TheLockHoldsWhateverIsDoneToTheLockFile) {
    RUE_NOT_IN_WASM("a file lock");
    struct Case {
        const char* what;
        bool symlink;  // else the file is deleted while held
    };
    for (const Case c : {Case{"the lock file deleted while held", false},
                         Case{"a symbolic link at the lock file", true}}) {
        SCOPED_TRACE(c.what);
        engine::TemporaryFolder folder;
        const std::string target = folder / "document";
        std::ofstream(target) << "the player's document";
        if (c.symlink) {
            std::filesystem::create_symlink(target, folder / "rue.lock");
        }
        std::string why;
        auto first = LockFile::TryAcquire(folder.Path(), "rue.lock", why);
        ASSERT_TRUE(first.has_value()) << why;
        if (!c.symlink) {
            // With the name gone, a second attempt could create and lock a new file, so a lock
            // resting on that file alone would let it in.
            std::filesystem::remove(folder / "rue.lock");
        }
        EXPECT_FALSE(LockFile::TryAcquire(folder.Path(), "rue.lock", why).has_value())
            << "a second copy got in";
        EXPECT_NE(why.find("another copy of the game is already running"), std::string::npos);
        // Writing the process id through the link would have replaced this text.
        EXPECT_EQ(Content(target), "the player's document") << "never written through a link";
    }
}

TEST(LockFileTest, AnUnreachableFolderIsExplained) {
    std::string why;
    EXPECT_FALSE(LockFile::TryAcquire("/nonexistent-folder", "rue.lock", why).has_value());
    EXPECT_NE(why.find("cannot open the data folder '/nonexistent-folder'"), std::string::npos)
        << why;
}

}  // namespace
}  // namespace rue::engine
