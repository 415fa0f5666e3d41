/*
 * Tests a store of named int and float values that writes a change to a text file as it is made
 * and loads that file when constructed. The fixture gives each test its own folder, and several
 * tests change one Prefs, then build a second on the same folder to see what reached the disk.
 * Others damage the file by hand or put a FaultInjectingFileSystem under Files to make chosen
 * operations fail. The MemoryLog shows whether a problem was reported once or not at all.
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
#include "engine/Files/Files.h"
#include "tests/support/FaultInjectingFileSystem.h"
#include "tests/support/NotInWasm.h"

namespace rue::engine {
namespace {

namespace fs = std::filesystem;

class PrefsTest : public ::testing::Test {
protected:
    // The process id and a random number in the name keep test processes running side by side out
    // of each other's folders. The folder is created here, but the prefs file is only named, so a
    // test starts with no stored values.
    void SetUp() override {
        std::random_device seed;
        folder = fs::temp_directory_path() /
                 ("rue-prefs-" + std::to_string(::getpid()) + "-" + std::to_string(seed()));
        fs::create_directories(folder);
        file = folder / "prefs";
    }
    Files DataFolder() { return Files(posix, folder.string()); }
    void TearDown() override { fs::remove_all(folder); }

    void WriteFile(const std::string& text) const {
        std::ofstream out(file, std::ios::binary);
        out << text;
    }
    std::string ReadFile() const {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    PosixFileSystem posix;
    fs::path folder;
    fs::path file;
    MemoryLog log;
};

TEST_F(PrefsTest, ValuesSurviveARelaunchExactly) {
    {
        Prefs prefs(DataFolder(), log);
        prefs.SetInt("Terms", 1);
        prefs.SetInt("Lowest", std::numeric_limits<std::int32_t>::min());
        prefs.SetFloat("Music Volume", 0.1f);  // not exact in binary: must round-trip
        prefs.SetFloat("Tiny", 0.0001f);
        prefs.SetFloat("Huge", std::numeric_limits<float>::max());
    }
    Prefs again(DataFolder(), log);
    EXPECT_EQ(again.GetInt("Terms"), 1);
    EXPECT_EQ(again.GetInt("Lowest"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(again.GetFloat("Music Volume"), 0.1f);
    EXPECT_EQ(again.GetFloat("Tiny"), 0.0001f);
    EXPECT_EQ(again.GetFloat("Huge"), std::numeric_limits<float>::max());
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(fs::exists(folder / "prefs.tmp"));
}

TEST_F(PrefsTest, AbsentKeysAndTypeMismatchesGiveTheDefault) {
    Prefs prefs(DataFolder(), log);
    prefs.SetInt("Count", 7);
    prefs.SetFloat("Volume", 0.25f);
    EXPECT_EQ(prefs.GetInt("Missing"), 0);
    EXPECT_EQ(prefs.GetInt("Missing", 5), 5);
    EXPECT_EQ(prefs.GetFloat("Missing", 0.5f), 0.5f);
    EXPECT_EQ(prefs.GetFloat("Count", 0.5f), 0.5f);
    EXPECT_EQ(prefs.GetInt("Volume", 3), 3);
    EXPECT_TRUE(prefs.HasKey("Count"));

    prefs.SetFloat("Count", 2.0f);  // a key holds one value: the type changes with it
    EXPECT_EQ(prefs.GetInt("Count", -1), -1);
    EXPECT_EQ(prefs.GetFloat("Count"), 2.0f);

    prefs.DeleteKey("Count");
    EXPECT_FALSE(prefs.HasKey("Count"));
    // The first store is still alive here, so a second one missing the key shows that DeleteKey
    // wrote the change at once.
    EXPECT_FALSE(Prefs(DataFolder(), log).HasKey("Count"));
}

TEST_F(PrefsTest, MissingFileIsAnEmptyStoreWithoutComplaint) {
    Prefs prefs(DataFolder(), log);
    EXPECT_FALSE(prefs.HasKey("Terms"));
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(fs::exists(file)) << "reading alone must not create the file";
}

TEST_F(PrefsTest, DamagedFilesGiveDefaultsAndOneLogLine) {
    // An existing file of zero bytes counts as damaged, unlike a missing one. Two cases hold a
    // good 'int 1 Terms' line before the fault, and Terms must still be absent: one bad line
    // discards the whole file. The binary case passes its length because its first byte is zero,
    // which would otherwise end the string.
    const struct {
        const char* name;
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
        log.Clear();
        Prefs prefs(DataFolder(), log);
        EXPECT_FALSE(prefs.HasKey("Terms"));
        EXPECT_EQ(prefs.GetInt("Terms"), 0);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, Log::Level::Warning);
        EXPECT_NE(log.Lines()[0].text.find(file.string()), std::string::npos);

        // The next change replaces the damaged file with a good one.
        prefs.SetInt("Terms", 1);
        EXPECT_EQ(Prefs(DataFolder(), log).GetInt("Terms"), 1);
    }
}

TEST_F(PrefsTest, AHugeFileIsNotReadAndGivesDefaults) {
    RUE_NOT_IN_WASM("a sparse file of 4 GiB");
    // Sparse: four gigabytes that cost no disk, and would cost as much memory
    // if read whole.
    WriteFile("rue-prefs 1\nint 1 Terms\n");
    // The valid entry stays at the start of the file, so a missing Terms shows that the size limit
    // stopped the load: 4 << 30 is 4294967296 bytes, against 1048576.
    fs::resize_file(file, 4ULL << 30);
    Prefs prefs(DataFolder(), log);
    EXPECT_FALSE(prefs.HasKey("Terms"));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("is larger than 1048576 bytes"), std::string::npos)
        << log.Lines()[0].text;
    prefs.SetInt("Terms", 1);
    EXPECT_LT(fs::file_size(file), 100u) << "the next change replaces it";
}

TEST_F(PrefsTest, AFileThatCannotBeReadGivesDefaultsAndOneLogLine) {
    Prefs(DataFolder(), log).SetInt("Terms", 1);
    FaultInjectingFileSystem faulty(posix);
    // Failure starts at the first operation and goes on, so the load cannot succeed although the
    // file holds Terms as 1. The zero expected below is therefore the default.
    faulty.Inject({1, FaultInjectingFileSystem::Mode::FromThenOn, EIO, false});
    Prefs prefs(Files(faulty, folder.string()), log);
    EXPECT_EQ(prefs.GetInt("Terms"), 0);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("cannot be read"), std::string::npos);
    EXPECT_EQ(faulty.OpenFiles(), 0);
}

TEST_F(PrefsTest, WritesTheSameValueOnlyOnce) {
    Prefs prefs(DataFolder(), log);
    prefs.SetFloat("Volume", 0.5f);
    // Removing the file makes a write visible: a second write of 0.5 would bring it back.
    fs::remove(file);
    prefs.SetFloat("Volume", 0.5f);
    EXPECT_FALSE(fs::exists(file)) << "an unchanged value must not be written again";
    prefs.SetFloat("Volume", 0.75f);
    EXPECT_EQ(Prefs(DataFolder(), log).GetFloat("Volume"), 0.75f);
}

TEST_F(PrefsTest, AFailedWriteIsLoggedAndTheValueKeptForTheRun) {
    // The data folder's place is taken by a plain file: nothing can be written.
    const fs::path blocked = folder / "blocked";
    std::ofstream(blocked) << "not a folder";
    // The data folder would have to sit beneath a plain file, so it cannot be created. The single
    // log line expected below belongs to the failed write; loading from this path adds none.
    Files files(posix, (blocked / "data").string());
    Prefs prefs(files, log);
    prefs.SetInt("Terms", 1);
    EXPECT_EQ(prefs.GetInt("Terms"), 1);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("Preferences not saved"), std::string::npos);
}

TEST_F(PrefsTest, EveryFailingStepOfAWriteLeavesTheOldOrTheNewFile) {
    {
        Prefs prefs(DataFolder(), log);
        prefs.SetInt("Terms", 1);
        prefs.SetFloat("Volume", 0.5f);
    }
    const std::string before = ReadFile();
    FaultInjectingFileSystem faulty(posix);
    Files files(faulty, folder.string());
    Prefs prefs(files, log);
    // Count the operations of one write, then fail each of them in turn.
    faulty.ResetCount();
    prefs.SetFloat("Volume", 0.25f);
    const std::int64_t steps = faulty.OperationCount();
    ASSERT_GE(steps, 5) << "create, write, sync, close, rename at least";
    prefs.SetFloat("Volume", 0.5f);
    ASSERT_EQ(ReadFile(), before);
    for (std::int64_t step = 1; step <= steps; ++step) {
        MemoryLog readLog;
        // Read from disk, not from prefs: after a failed write the store in memory holds the new
        // value while the file may still hold an earlier one.
        const float old = Prefs(DataFolder(), readLog).GetFloat("Volume");
        // A repeated value would skip the write, and the injected failure would not occur. Step 1
        // gives 0.01, step 5 gives 0.05.
        const float next = 0.01f * static_cast<float>(step);  // a new value every time
        faulty.ResetCount();
        faulty.Inject({step, FaultInjectingFileSystem::Mode::Once, ENOSPC, true});
        log.Clear();
        prefs.SetFloat("Volume", next);
        faulty.Heal();
        SCOPED_TRACE(faulty.Journal()[static_cast<std::size_t>(step - 1)]);
        // The total runs on across the loop, one failure per pass, so after step 3 it is 3. A
        // smaller number would mean that a pass did not reach its failing operation.
        EXPECT_EQ(faulty.FailuresInjected(), step);
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(prefs.GetFloat("Volume"), next) << "kept for the run";
        EXPECT_EQ(faulty.OpenFiles(), 0);

        // The default of -1 matches neither value, so a lost key cannot pass for the old or the
        // new one. Both are allowed because the failing step may come before or after the rename.
        const float onDisk = Prefs(DataFolder(), readLog).GetFloat("Volume", -1.0f);
        EXPECT_TRUE(onDisk == old || onDisk == next) << onDisk;
        EXPECT_TRUE(readLog.Lines().empty()) << "the file on disk is always whole";
        EXPECT_EQ(Prefs(DataFolder(), readLog).GetInt("Terms"), 1);
    }
}

TEST_F(PrefsTest, ReplacesTheFileWholeAndLeavesNoTemporary) {
    Prefs prefs(DataFolder(), log);
    prefs.SetInt("A", 1);
    prefs.SetInt("B", 2);
    EXPECT_EQ(ReadFile(), "rue-prefs 1\nint 1 A\nint 2 B\n");
    std::ofstream(folder / "prefs.tmp") << "left over by a crash";
    prefs.SetInt("A", 3);
    EXPECT_EQ(ReadFile(), "rue-prefs 1\nint 3 A\nint 2 B\n");
    EXPECT_FALSE(fs::exists(folder / "prefs.tmp"));
}

TEST_F(PrefsTest, AStoreInMemoryKeepsValuesButWritesNothing) {
    Prefs prefs(log);
    prefs.SetInt("Terms", 1);
    prefs.SetFloat("Volume", 0.25f);
    EXPECT_EQ(prefs.GetInt("Terms"), 1);
    EXPECT_EQ(prefs.GetFloat("Volume"), 0.25f);
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_TRUE(log.Lines().empty());
}

// A file entry is type, value and key on one line. An empty key would leave an entry without one,
// and a line break would split it in two, so the setters throw before anything is written.
TEST_F(PrefsTest, RejectsKeysThatCannotBeStored) {
    Prefs prefs(DataFolder(), log);
    EXPECT_THROW(prefs.SetInt("", 1), std::invalid_argument);
    EXPECT_THROW(prefs.SetFloat("two\nlines", 1.0f), std::invalid_argument);
    EXPECT_FALSE(fs::exists(file));
}

}  // namespace
}  // namespace rue::engine
