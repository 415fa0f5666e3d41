/*
 * Checks a key-value store that keeps its data in one small text file. The fixture gives a test
 * its own temporary folder, and a second store opened on the same path plays the part of the next
 * launch of the program. Some tests go through the store alone; others write or read the raw file
 * to pin down its format, a header line followed by one line per key. Complaints go to a memory
 * log, so a test can count the lines as well as read them.
 */
#include "engine/Prefs/Prefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <string>

#include <unistd.h>

#include "engine/Core/Log.h"

namespace rue::engine {
namespace {

namespace fs = std::filesystem;

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device seed;
        // The process id and a random number keep folders apart when several test processes run at
        // once, since TearDown deletes the whole folder.
        folder = fs::temp_directory_path() /
                 ("rue-prefs-" + std::to_string(::getpid()) + "-" + std::to_string(seed()));
        fs::create_directories(folder);
        // Names the path without creating the file: the missing-file test relies on nothing being
        // there yet.
        file = folder / "prefs";
    }
    void TearDown() override { fs::remove_all(folder); }

    void WriteFile(const std::string& text) const {
        // Binary mode writes the bytes as given, with no newline translation, so damaged and
        // expected texts are exact on any platform.
        std::ofstream out(file, std::ios::binary);
        out << text;
    }
    std::string ReadFile() const {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path folder;
    fs::path file;
    MemoryLog log;
};

TEST_F(PrefsTest, ValuesSurviveARelaunchExactly) {
    {
        // The inner scope destroys this store before the second one opens, so the values checked
        // below can come from the file alone.
        Prefs prefs(file, log);
        prefs.SetInt("Terms", 1);
        prefs.SetInt("Lowest", std::numeric_limits<std::int32_t>::min());
        prefs.SetFloat("Music Volume", 0.1f);  // not exact in binary: must round-trip
        prefs.SetFloat("Tiny", 0.0001f);
        prefs.SetFloat("Huge", std::numeric_limits<float>::max());
    }
    Prefs again(file, log);
    EXPECT_EQ(again.GetInt("Terms"), 1);
    EXPECT_EQ(again.GetInt("Lowest"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(again.GetFloat("Music Volume"), 0.1f);
    EXPECT_EQ(again.GetFloat("Tiny"), 0.0001f);
    EXPECT_EQ(again.GetFloat("Huge"), std::numeric_limits<float>::max());
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(fs::exists(folder / "prefs.tmp"));
}

TEST_F(PrefsTest, AbsentKeysAndTypeMismatchesGiveTheDefault) {
    Prefs prefs(file, log);
    prefs.SetInt("Count", 7);
    prefs.SetFloat("Volume", 0.25f);
    EXPECT_EQ(prefs.GetInt("Missing"), 0);
    EXPECT_EQ(prefs.GetInt("Missing", 5), 5);
    EXPECT_EQ(prefs.GetFloat("Missing", 0.5f), 0.5f);
    // The key exists but holds an int: the getter returns the caller's default and does not
    // convert 7 to 7.0.
    EXPECT_EQ(prefs.GetFloat("Count", 0.5f), 0.5f);
    EXPECT_EQ(prefs.GetInt("Volume", 3), 3);
    EXPECT_TRUE(prefs.HasKey("Count"));

    prefs.SetFloat("Count", 2.0f);  // a key holds one value: the type changes with it
    EXPECT_EQ(prefs.GetInt("Count", -1), -1);
    EXPECT_EQ(prefs.GetFloat("Count"), 2.0f);

    prefs.DeleteKey("Count");
    EXPECT_FALSE(prefs.HasKey("Count"));
    // A new store on the same path shows that the deletion has already reached the file, with no
    // separate save call.
    EXPECT_FALSE(Prefs(file, log).HasKey("Count"));
}

TEST_F(PrefsTest, MissingFileIsAnEmptyStoreWithoutComplaint) {
    Prefs prefs(file, log);
    EXPECT_FALSE(prefs.HasKey("Terms"));
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(fs::exists(file)) << "reading alone must not create the file";
}

TEST_F(PrefsTest, DamagedFilesGiveDefaultsAndOneLogLine) {
    const struct {
        const char* name;
        // A std::string rather than a C string, because the junk case starts with a zero byte and
        // needs its explicit length of 6.
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"foreign", "{\"Terms\": 1}\n"},
        {"binary junk", std::string("\x00\xff\x13rue", 6)},
        {"unknown type", "rue-prefs 1\nint 1 Terms\ndouble 0.5 Volume\n"},
        {"bad int", "rue-prefs 1\nint one Terms\n"},
        {"int too large", "rue-prefs 1\nint 99999999999 Terms\n"},
        {"bad float", "rue-prefs 1\nfloat 0.5x Volume\n"},
        {"no key", "rue-prefs 1\nint 1\n"},
        {"truncated", "rue-prefs 1\nint 1 Terms\nflo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(c.text);
        // The log is shared by the whole table, so without this the count of one line would fail
        // from the second case on.
        log.Clear();
        Prefs prefs(file, log);
        // One bad line discards the whole file: in the truncated case "int 1 Terms" is well
        // formed, yet it is dropped because of the "flo" after it.
        EXPECT_FALSE(prefs.HasKey("Terms"));
        EXPECT_EQ(prefs.GetInt("Terms"), 0);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, Log::Level::Warning);
        EXPECT_NE(log.Lines()[0].text.find(file.string()), std::string::npos);

        // The next change replaces the damaged file with a good one.
        prefs.SetInt("Terms", 1);
        EXPECT_EQ(Prefs(file, log).GetInt("Terms"), 1);
    }
}

TEST_F(PrefsTest, WritesTheSameValueOnlyOnce) {
    Prefs prefs(file, log);
    prefs.SetFloat("Volume", 0.5f);
    // Removed behind the store's back, the file betrays any write by coming back: 0.5 again leaves
    // it absent, 0.75 restores it.
    fs::remove(file);
    prefs.SetFloat("Volume", 0.5f);
    EXPECT_FALSE(fs::exists(file)) << "an unchanged value must not be written again";
    prefs.SetFloat("Volume", 0.75f);
    EXPECT_EQ(Prefs(file, log).GetFloat("Volume"), 0.75f);
}

TEST_F(PrefsTest, AFailedWriteIsLoggedAndTheValueKeptForTheRun) {
    // The data folder's place is taken by a plain file: nothing can be written.
    const fs::path blocked = folder / "blocked";
    // The unnamed stream is destroyed at the end of the statement, which closes the file before
    // the store uses the path.
    std::ofstream(blocked) << "not a folder";
    Prefs prefs(blocked / "prefs", log);
    prefs.SetInt("Terms", 1);
    EXPECT_EQ(prefs.GetInt("Terms"), 1);
    // Exactly one line: opening a store below the blocked path adds no complaint of its own to
    // that of the failed save.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("Preferences not saved"), std::string::npos);
}

TEST_F(PrefsTest, ReplacesTheFileWholeAndLeavesNoTemporary) {
    Prefs prefs(file, log);
    prefs.SetInt("A", 1);
    prefs.SetInt("B", 2);
    // An entry is type, value, then key. Changing A from 1 to 3 below rewrites its line and keeps
    // A ahead of B.
    EXPECT_EQ(ReadFile(), "rue-prefs 1\nint 1 A\nint 2 B\n");
    std::ofstream(folder / "prefs.tmp") << "left over by a crash";
    prefs.SetInt("A", 3);
    EXPECT_EQ(ReadFile(), "rue-prefs 1\nint 3 A\nint 2 B\n");
    EXPECT_FALSE(fs::exists(folder / "prefs.tmp"));
}

TEST_F(PrefsTest, RejectsKeysThatCannotBeStored) {
    Prefs prefs(file, log);
    EXPECT_THROW(prefs.SetInt("", 1), std::invalid_argument);
    EXPECT_THROW(prefs.SetFloat("two\nlines", 1.0f), std::invalid_argument);
    // The keys are refused before anything is written: the file holds one entry per line, so a key
    // with a line break would split its entry.
    EXPECT_FALSE(fs::exists(file));
}

}  // namespace
}  // namespace rue::engine
