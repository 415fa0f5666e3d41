// Save sets that someone or something damaged on purpose or by accident: a
// newest file with flipped bits or random bytes of the right size, money that
// is no number, files without the footer, a folder or a named pipe where a
// save's file belongs, and a file system that cannot sync folders. A good
// older save must never be replaced by a damaged newer one, the game must
// never wait on a pipe, and a save that cannot be made must say which file
// stands in the way.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <bit>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "game/SaveSystem/SaveFile.h"
#include "tests/game/SaveSystem/SessionFixture.h"
#include "tests/support/Figures.h"

namespace rue {
namespace {

std::vector<std::byte> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<char> chars((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::byte> bytes(chars.size());
    std::memcpy(bytes.data(), chars.data(), chars.size());
    return bytes;
}

// Writes straight to disk, past the save system. Truncating matters when the new content is
// shorter, as a save without its footer is, and the stream is closed on return, before a test
// loads.
void WriteBytes(const std::string& path, const std::vector<std::byte>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

class HostileSaveFilesTest : public testing::SessionFixture {
protected:
    HostileSaveFilesTest() { Build(); }

    // Two saves of different states: slot 1 the older (2 bakery units),
    // slot 0 the newer (7). Returns slot 0's bytes.
    std::vector<std::byte> TwoSaves() {
        economy.currency.SetValue(BigFloat(2.5f, 6));
        Shop(1).Init(2, false, false, clock.NowTicks());
        EXPECT_TRUE(saveSystem->Save());
        clock.AdvanceSeconds(30);
        economy.currency.SetValue(BigFloat(8.0f, 9));
        Shop(1).Init(7, true, true, clock.NowTicks());
        EXPECT_TRUE(saveSystem->Save());
        // The clock has not moved since the newer save, so 30 seconds back is the older one's
        // time. With the older save at T, the newer is at T + 30 s and the tests begin at T + 90
        // s.
        olderTicks = clock.NowTicks() - 30 * engine::Clock::TicksPerSecond;
        clock.AdvanceSeconds(60);
        return ReadBytes(Slot(0));
    }

    // Loads for real, so besides returning the chosen slot it replaces the state of the running
    // session. Callers rely on that when they look at Shop(1) or Capture() afterwards.
    int LoadedSlot() {
        std::int64_t ticks = 0;
        saveSystem->Load(ticks);
        return saveSystem->LoadedSlot();
    }

    std::int64_t olderTicks = 0;
};

// The older save in slot 1 stays untouched throughout; slot 0 is overwritten with each damaged
// variant and loaded again.
TEST_F(HostileSaveFilesTest, NoDamagedNewestFileReplacesAGoodOlderOne) {
    const std::vector<std::byte> good = TwoSaves();
    const SaveData goodData = SaveFile::Decode(good).data;
    const std::size_t layout = good.size() - SaveFile::FooterSize;
    ASSERT_EQ(LoadedSlot(), 0);
    // Taken after a load of the whole file, so that later loads are compared with a state that
    // came about in the same way.
    const std::uint64_t goodState = SaveFile::Fingerprint(saveSystem->Capture());

    // Every single-bit flip of the newest file.
    long long flips = 0, flipsSkipped = 0, flipsIntact = 0, flipsAcceptedDamaged = 0;
    for (std::size_t bit = 0; bit < good.size() * 8; ++bit) {
        // Starts from the good bytes again, so flips never add up.
        auto bytes = good;
        bytes[bit / 8] ^= static_cast<std::byte>(1U << (bit % 8));
        WriteBytes(Slot(0), bytes);
        ++flips;
        if (LoadedSlot() != 0) {
            ++flipsSkipped;
        } else if (SaveFile::Fingerprint(saveSystem->Capture()) == goodState) {
            ++flipsIntact;  // a flip in the footer's tag: the layout itself is whole
        } else {
            ++flipsAcceptedDamaged;
            ADD_FAILURE() << "bit " << bit << " flipped was loaded";
        }
    }
    // The two counts cover the whole file: layout * 8 + 32 skipped and 32 intact make layout * 8 +
    // 64, which fits a footer of 8 bytes. A change to the footer's size or tag must change both
    // numbers.
    EXPECT_EQ(flipsIntact, 32) << "only the tag's 32 bits leave a file read as it is";
    EXPECT_EQ(flipsSkipped, static_cast<long long>(layout * 8 + 32));
    testing::ReportFigure({"bit flip in the newest save", flips, flipsSkipped + flipsIntact,
                           flipsAcceptedDamaged,
                           std::to_string(flipsSkipped) + " skipped for the older save, " +
                               std::to_string(flipsIntact) +
                               " in the footer's tag read whole; lost = damaged data loaded"});

    // Random files of the same size, and the shapes a device leaves behind.
    std::mt19937_64 random(20240501);
    // The generator's seed is fixed, so a failure at "random file 17" comes back with the same
    // bytes on the next run.
    long long files = 0, filesAccepted = 0;
    auto tryFile = [&](const std::vector<std::byte>& bytes, const std::string& what) {
        WriteBytes(Slot(0), bytes);
        ++files;
        if (LoadedSlot() == 0) {
            ++filesAccepted;
            ADD_FAILURE() << what << " was loaded";
        } else {
            // The 2 bakery units exist in the older save, the newer has 7. This shows that the
            // fallback was really loaded, not just that slot 0 was turned down.
            EXPECT_EQ(Shop(1).Owned(), 2) << what << ": the older save loads";
        }
    };
    for (int i = 0; i < 2000; ++i) {
        std::vector<std::byte> bytes(good.size());
        for (std::byte& byte : bytes) {
            byte = static_cast<std::byte>(random() & 0xFF);
        }
        tryFile(bytes, "random file " + std::to_string(i));
    }
    tryFile(std::vector<std::byte>(good.size(), std::byte{0xFF}), "an erased flash block");
    // Encode gives these a footer that matches their content, so the checksum cannot expose them;
    // the amount itself has to be refused.
    for (const float amount :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
          -std::numeric_limits<float>::infinity()}) {
        SaveData data = goodData;
        data.currentRun = BigFloat::FromFields(amount, 0);
        tryFile(SaveFile::Encode(data), "money " + std::to_string(amount) + " with a good footer");
    }
    testing::ReportFigure({"random or erased newest save", files, files - filesAccepted,
                           filesAccepted,
                           "same-size random files, all 0xFF, NaN and infinite money; lost = "
                           "loaded over the older save"});
}

// Without a footer there is no checksum to rely on, so the save's time decides. Each limit is
// tried on both sides: the older save's own time is accepted and one tick earlier is not, a full
// day ahead is accepted and one tick more is not.
TEST_F(HostileSaveFilesTest, AFileWithoutFooterIsBelievedWhenItsTimeIsBelievable) {
    const std::vector<std::byte> good = TwoSaves();
    const SaveData data = SaveFile::Decode(good).data;
    const std::int64_t now = clock.NowTicks();
    const std::int64_t day = SaveSystem::FooterlessFutureTicks;
    struct Case {
        const char* what;
        std::int64_t saveTicks;
        bool olderHasFooter;
        bool taken;
    };
    // The row with olderHasFooter false has to stay last and single: it cuts the footer off slot
    // 1, and nothing puts it back for a later row.
    const Case cases[] = {
        {"saved after the older save", olderTicks + 1, true, true},
        {"saved at the older save's time", olderTicks, true, true},
        {"saved before the older save", olderTicks - 1, true, false},
        {"saved up to a day from now", now + day, true, true},
        {"saved more than a day from now", now + day + 1, true, false},
        {"an older set without footers, any time", 12345, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveData newest = data;
        newest.saveTicks = c.saveTicks;
        // EncodeLayout leaves the footer out, which makes this a file of the kind under test.
        WriteBytes(Slot(0), SaveFile::EncodeLayout(newest));
        if (!c.olderHasFooter) {
            auto older = ReadBytes(Slot(1));
            older.resize(older.size() - SaveFile::FooterSize);
            WriteBytes(Slot(1), older);
        }
        EXPECT_EQ(LoadedSlot(), c.taken ? 0 : 1);
        EXPECT_EQ(Shop(1).Owned(), c.taken ? 7 : 2);
    }
}

// Something other than a file where the save set needs one.
struct Obstacle {
    const char* what;
    std::string name;  // in the data folder
    bool folder;       // a folder, or else a named pipe
    bool saves;        // the save goes through around it
};

// Each case gets a fixture of its own, so an obstacle from one case is not there in the next.
class SaveObstacleTest : public HostileSaveFilesTest,
                         public ::testing::WithParamInterface<Obstacle> {};

TEST_P(SaveObstacleTest, IsSavedAroundOrNamedToThePlayer) {
    const Obstacle& c = GetParam();
    // Five saves fill the slots, so an obstacle at a slot takes the place of a real save.
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(saveSystem->Save());
        clock.AdvanceSeconds(30);
    }
    const std::string path = folder / c.name;
    // Frees the name for the folder or pipe. Where no file has that name, as can be with the
    // temporary ones, this does nothing.
    std::filesystem::remove(path);
    if (c.folder) {
        std::filesystem::create_directory(path);
        // A folder with something in it cannot be removed by a plain delete or replaced by a
        // rename, and the file proves later that nobody emptied it.
        std::ofstream(path + "/keep") << "the player's";
    } else {
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    }
    // None of the cases puts its obstacle at slot 1. A pipe there would block this read, which
    // waits for a writer.
    const auto before = ReadBytes(Slot(1));
    // Nine units mark the new save, so it can be told from the five before it.
    Shop(1).Init(9, false, false, clock.NowTicks());

    // A named pipe never makes the save wait: the test would hang here.
    const bool saved = saveSystem->Save();
    EXPECT_EQ(saved, c.saves);
    if (c.saves) {
        EXPECT_EQ(saveSystem->LastFailure().kind, SaveFailure::Kind::None);
        EXPECT_EQ(SaveFile::Decode(ReadBytes(Slot(0))).data.shops[0].owned, 9);
    } else {
        EXPECT_EQ(saveSystem->LastFailure().kind, SaveFailure::Kind::Blocked);
        EXPECT_EQ(saveSystem->LastFailure().path, path);
        EXPECT_TRUE(log.Contains("'" + path + "': is a folder, not a file")) << path;
        EXPECT_TRUE(std::filesystem::exists(path + "/keep")) << "the folder is left alone";
        EXPECT_EQ(ReadBytes(Slot(1)), before) << "the set is as it was";
    }
    // Holds for both outcomes: a refused save must close what it opened, too.
    EXPECT_EQ(faulty.OpenFiles(), 0);
    const bool ok = saved == c.saves;
    testing::ReportFigure({std::string("obstacle: ") + c.what, 1, ok ? 1 : 0, ok ? 0 : 1,
                           c.saves ? "saved around it" : "save refused, the folder named"});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveObstacleTest,
    ::testing::Values(Obstacle{"folder at slot 0", "data_0.qel", true, false},
                      Obstacle{"folder at slot 4", "data_4.qel", true, false},
                      Obstacle{"folder at the temporary file", "data.qel.tmp", true, false},
                      Obstacle{"folder at the set-aside file", "data.qel.old", true, false},
                      Obstacle{"named pipe at the temporary file", "data.qel.tmp", false, true},
                      Obstacle{"named pipe at slot 2", "data_2.qel", false, true}),
    [](const ::testing::TestParamInfo<Obstacle>& info) {
        // GoogleTest allows just letters, digits and underscores in these names, so "folder at
        // slot 0" becomes "folder_at_slot_0". Two cases whose texts differ in punctuation alone
        // would clash.
        std::string name;
        for (const char ch : std::string(info.param.what)) {
            name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        }
        return name;
    });

// The real files, except that every folder sync fails with one error.
struct SyncFails final : engine::FileSystem {
    SyncFails(engine::FileSystem& inner, int error) : inner(inner), error(error) {}
    bool Exists(const std::string& p) override { return inner.Exists(p); }
    void Delete(const std::string& p) override { inner.Delete(p); }
    void Rename(const std::string& a, const std::string& b) override { inner.Rename(a, b); }
    std::unique_ptr<engine::ReadableFile> OpenRead(const std::string& p) override {
        return inner.OpenRead(p);
    }
    std::unique_ptr<engine::WritableFile> CreateTruncate(const std::string& p) override {
        return inner.CreateTruncate(p);
    }
    void SyncFolder(const std::string& p) override {
        // Carries the chosen errno value, by which the code under test tells a file system that
        // cannot sync folders from a disk that failed.
        throw engine::FileError("sync folder", p, error);
    }
    void CreateFolders(const std::string& p) override { inner.CreateFolders(p); }

    engine::FileSystem& inner;
    int error;
};

TEST_F(HostileSaveFilesTest, AFolderSyncTheFileSystemCannotDoKeepsTheSave) {
    struct Case {
        int errorCode;
        bool kept;
    };
    // The first three stand for a folder sync that is not supported, which must not cost the
    // player the save. EIO is a real input/output error, so that commit has to fail.
    const Case cases[] = {{EINVAL, true}, {ENOTSUP, true}, {EBADF, true}, {EIO, false}};
    int kept = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::strerror(c.errorCode));
        // The error code doubles as the unit count, which differs from case to case, so a save
        // left by an earlier case cannot pass for this one.
        Shop(1).Init(c.errorCode, false, false, clock.NowTicks());
        SyncFails syncFails(posix, c.errorCode);
        engine::Files unsyncable(syncFails, folder.Path());
        engine::MemoryLog slotsLog;
        // New slots and a new log for each case, because the warning is expected once per
        // SaveSlots object.
        SaveSlots slots(unsyncable, slotsLog);
        const SaveData data = saveSystem->Capture();
        bool committed = true;
        // Three commits show that the warning is not repeated; a single failure among them makes
        // committed false.
        for (int save = 0; save < 3; ++save) {
            try {
                slots.Commit(SaveFile::Encode(data));
            } catch (const engine::FileError&) {
                committed = false;
            }
        }
        EXPECT_EQ(committed, c.kept);
        // Compares in both directions: a kept save must be in slot 0, and after EIO slot 0 must
        // still decode to some other count.
        EXPECT_EQ(SaveFile::Decode(ReadBytes(Slot(0))).data.shops[0].owned == c.errorCode, c.kept);
        if (c.kept) {
            ++kept;
            ASSERT_EQ(slotsLog.Lines().size(), 1u) << "said once, not at every save";
            EXPECT_NE(slotsLog.Lines()[0].text.find("cannot sync folders"), std::string::npos);
            EXPECT_TRUE(slots.FolderSyncUnsupported());
        }
    }
    // The 3 is the number of rows expected to be kept, so it changes along with the table above.
    testing::ReportFigure({"folder sync unsupported (EINVAL...)", 3, kept, 3 - kept,
                           "three saves each on EINVAL, ENOTSUP, EBADF kept; EIO still fails"});
}

}  // namespace
}  // namespace rue
