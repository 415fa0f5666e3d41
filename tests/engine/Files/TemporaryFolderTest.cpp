/*
 * Checks that each temporary folder has its own path, starts empty and is deleted with its
 * contents at the end of its scope, and that failing to make one throws FileError. The failure is
 * forced by pointing TMPDIR, which the whole process shares, at a plain file, so the old value is
 * put back afterwards.
 */
#include "engine/Files/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/Files/FileSystem.h"

namespace rue::engine {
namespace {

namespace fs = std::filesystem;

TEST(TemporaryFolderTest, IsFreshAndGoesAwayWithEverythingInIt) {
    std::string kept;
    {
        const TemporaryFolder first("rue-scratch");
        const TemporaryFolder second("rue-scratch");
        EXPECT_NE(first.Path(), second.Path());
        ASSERT_TRUE(fs::is_directory(first.Path()));
        EXPECT_TRUE(fs::is_empty(first.Path()));
        fs::create_directory(first / "inner");
        std::ofstream(first / "inner/file") << "bytes";
        kept = first.Path();
    }
    EXPECT_FALSE(fs::exists(kept));
}

TEST(TemporaryFolderTest, WithNowhereToMakeItSaysWhy) {
    const TemporaryFolder scratch("rue-scratch");
    std::ofstream(scratch / "plain-file") << "not a folder";
    const char* before = std::getenv("TMPDIR");
    // Copied because a later setenv may invalidate the pointer getenv returned.
    const std::optional<std::string> saved =
        before ? std::optional<std::string>(before) : std::nullopt;
    ::setenv("TMPDIR", (scratch / "plain-file").c_str(), 1);
    // A failed EXPECT_THROW does not leave the test, so TMPDIR is still restored below.
    EXPECT_THROW(TemporaryFolder("rue-scratch"), FileError);
    if (saved) {
        ::setenv("TMPDIR", saved->c_str(), 1);
    } else {
        ::unsetenv("TMPDIR");
    }
}

}  // namespace
}  // namespace rue::engine
