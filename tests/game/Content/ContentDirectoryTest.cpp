/*
 * Checks where a content folder is looked for and which paths inside it are accepted. The search
 * tests each work in a scratch tree of their own that starts with an empty bin folder and a
 * source/content folder; adding or removing folders decides which candidate the search should
 * pick. Results come back as an optional folder, with the reason for a failure written to an error
 * string. The path test needs no files at all.
 */
#include "game/Content/ContentDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/Content/ContentPath.h"

namespace rue {
namespace {

namespace fs = std::filesystem;

class ContentDirectoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        _root =
            fs::temp_directory_path() /
            ("rue-content-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was cut short may have left a bin/content here, which would win over
        // source/content in the first search.
        fs::remove_all(_root);
        fs::create_directories(_root / "bin");
        fs::create_directories(_root / "source" / "content");
    }
    void TearDown() override { fs::remove_all(_root); }

    fs::path _root;
};

TEST_F(ContentDirectoryTest, BesideTheExecutableComesBeforeTheSourceTree) {
    std::string error;
    auto found = FindContentDirectory(std::nullopt, _root / "bin", _root / "source", error);
    ASSERT_TRUE(found) << error;
    EXPECT_EQ(found->Path, _root / "source" / "content");
    EXPECT_EQ(found->DisplayNameOf("economy.json"), "content/economy.json");

    // Both candidates exist from here on, so this search shows the order and not just what is
    // present.
    fs::create_directories(_root / "bin" / "content");
    found = FindContentDirectory(std::nullopt, _root / "bin", _root / "source", error);
    ASSERT_TRUE(found) << error;
    EXPECT_EQ(found->Path, _root / "bin" / "content");
}

TEST_F(ContentDirectoryTest, ARequestedFolderWinsAndIsNamedAsTyped) {
    fs::create_directories(_root / "mine");
    std::string error;
    // The trailing slash must not be doubled in the display name: ".../mine/" gives
    // ".../mine/economy.json".
    const std::string requested = (_root / "mine").string() + "/";
    const auto found = FindContentDirectory(requested, _root / "bin", _root / "source", error);
    ASSERT_TRUE(found) << error;
    EXPECT_EQ(found->FileNamed("economy.json"), fs::path(requested) / "economy.json");
    EXPECT_EQ(found->DisplayNameOf("economy.json"), (_root / "mine").string() + "/economy.json");
}

TEST_F(ContentDirectoryTest, NoFolderIsAnError) {
    std::string error;
    EXPECT_FALSE(
        FindContentDirectory((_root / "absent").string(), _root / "bin", _root / "source", error));
    EXPECT_EQ(error, "content folder " + (_root / "absent").string() + " does not exist");

    // bin/content was not made in this test, so this takes away the last candidate.
    fs::remove_all(_root / "source" / "content");
    EXPECT_FALSE(FindContentDirectory(std::nullopt, _root / "bin", _root / "source", error));
    EXPECT_EQ(error, "no content folder found: looked for " + (_root / "bin" / "content").string() +
                         " and " + (_root / "source" / "content").string() +
                         "; point to one with --content DIR");
}

TEST(ContentPath, OnlyPlainRelativePathsInsideTheFolder) {
    for (const char* good : {"icons/bakery.png", "a", "sounds/bubble-reward.wav", "x/y_z/w.1"}) {
        EXPECT_TRUE(IsContentRelativePath(good)) << good;
    }
    // "icons/../../x" climbs out only midway, so looking at the start of the path is not enough.
    for (const char* bad : {"", "/etc/passwd", "../x.png", "icons/../../x", "icons//x.png",
                            "icons/", "./x", "icons\\x.png", "icons/x y.png", "c:x"}) {
        EXPECT_FALSE(IsContentRelativePath(bad)) << bad;
    }
}

}  // namespace
}  // namespace rue
