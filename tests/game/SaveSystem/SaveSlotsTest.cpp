#include "game/SaveSystem/SaveSlots.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Files/TemporaryFolder.h"
#include "tests/support/FaultInjectingFileSystem.h"

namespace rue {
namespace {

using engine::FaultInjectingFileSystem;

std::span<const std::byte> AsBytes(const std::string& text) {
    return std::as_bytes(std::span(text.data(), text.size()));
}

// The whole data folder: file name to content.
using Listing = std::map<std::string, std::string>;

class SaveSlotsTest : public ::testing::Test {
protected:
    engine::TemporaryFolder folder;
    engine::PosixFileSystem posix;
    FaultInjectingFileSystem faulty{posix};
    engine::Files files{faulty, folder.Path()};
    engine::MemoryLog log;
    SaveSlots slots{files, log};

    void Put(const std::string& name, const std::string& content) {
        std::ofstream(folder / name, std::ios::binary) << content;
    }
    // Fills the slots named in `contents` (slot -> content).
    void Fill(const std::map<int, std::string>& contents) {
        for (const auto& [slot, content] : contents) {
            Put("data_" + std::to_string(slot) + ".qel", content);
        }
    }
    Listing List() const {
        Listing listing;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream content;
            content << in.rdbuf();
            listing[entry.path().filename().string()] = content.str();
        }
        return listing;
    }
    static Listing Slots(const std::map<int, std::string>& contents) {
        Listing listing;
        for (const auto& [slot, content] : contents) {
            listing["data_" + std::to_string(slot) + ".qel"] = content;
        }
        return listing;
    }
};

TEST_F(SaveSlotsTest, FileNamesAreTheFiveSlotsInTheDataFolder) {
    EXPECT_EQ(slots.PathOf(0), folder / "data_0.qel");
    EXPECT_EQ(slots.PathOf(4), folder / "data_4.qel");
}

TEST_F(SaveSlotsTest, CommitRotatesTheSet) {
    struct Case {
        const char* name;
        std::map<int, std::string> before;
        std::map<int, std::string> after;
    };
    const Case cases[] = {
        {"no file", {}, {{0, "new"}}},
        {"only slot 0", {{0, "a"}}, {{0, "new"}, {1, "a"}}},
        {"five files: the oldest drops out",
         {{0, "a"}, {1, "b"}, {2, "c"}, {3, "d"}, {4, "e"}},
         {{0, "new"}, {1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}}},
        {"a missing file leaves its slot above empty",
         {{0, "a"}, {2, "c"}, {4, "e"}},
         {{0, "new"}, {1, "a"}, {3, "c"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int slot = 0; slot < SaveSlots::Count; ++slot) {
            std::filesystem::remove(slots.PathOf(slot));
        }
        Fill(c.before);
        slots.Commit(AsBytes("new"));
        EXPECT_EQ(List(), Slots(c.after)) << "nothing else is left in the folder";
        EXPECT_EQ(faulty.OpenFiles(), 0);
    }
}

TEST_F(SaveSlotsTest, TwoSavesInARowEachRotate) {
    Fill({{0, "a"}});
    slots.Commit(AsBytes("first"));
    slots.Commit(AsBytes("second"));
    EXPECT_EQ(List(), Slots({{0, "second"}, {1, "first"}, {2, "a"}}));
}

// A fault at every operation of a save, one at a time: each failed save
// leaves the folder exactly as it was, and once the fault is gone the same
// save goes through.
TEST_F(SaveSlotsTest, ASingleFailureAnywhereLeavesTheSetUntouched) {
    const std::map<int, std::string> full = {{0, "a"}, {1, "b"}, {2, "c"}, {3, "d"}, {4, "e"}};
    const std::map<int, std::string> partial = {{0, "a"}, {2, "c"}};
    for (const auto* start : {&full, &partial}) {
        for (const int error : {ENOSPC, EIO}) {
            for (std::int64_t n = 1;; ++n) {
                SCOPED_TRACE("operation " + std::to_string(n) + ", error " + std::to_string(error));
                for (const auto& entry : List()) {
                    std::filesystem::remove(folder / entry.first);
                }
                Fill(*start);
                const Listing before = List();
                faulty.ResetCount();
                faulty.Inject({.operation = n,
                               .mode = FaultInjectingFileSystem::Mode::Once,
                               .errorCode = error,
                               .partialWrite = true});
                bool failed = false;
                try {
                    slots.Commit(AsBytes("new save"));
                } catch (const engine::FileError& raised) {
                    failed = true;
                    EXPECT_EQ(raised.ErrorCode(), error);
                }
                faulty.Heal();
                if (!failed) {
                    // The fault lay beyond the last operation of the save
                    // (or only hit the tidying of the oldest file).
                    EXPECT_EQ(List().count("data_0.qel"), 1u);
                    EXPECT_EQ(List()["data_0.qel"], "new save");
                    if (n > faulty.OperationCount()) {
                        break;
                    }
                    continue;
                }
                EXPECT_EQ(List(), before);
                EXPECT_FALSE(slots.HasPendingUndo());
                EXPECT_EQ(faulty.OpenFiles(), 0);
                slots.Commit(AsBytes("new save"));
                EXPECT_EQ(List()["data_0.qel"], "new save");
                EXPECT_EQ(List()["data_1.qel"], "a");
            }
        }
    }
}

// A fault that stays: every operation from the N-th on fails. While it lasts
// no save goes through, the save that would load is still the last good one
// and no save is lost; when it is gone the next save finishes what was
// interrupted and rotates as if nothing had happened.
TEST_F(SaveSlotsTest, APersistentFaultLosesNothingAndSavingResumesAfterIt) {
    const std::map<int, std::string> start = {{0, "a"}, {1, "b"}, {2, "c"}, {3, "d"}, {4, "e"}};
    for (std::int64_t n = 1;; ++n) {
        SCOPED_TRACE("failing from operation " + std::to_string(n));
        for (const auto& entry : List()) {
            std::filesystem::remove(folder / entry.first);
        }
        Fill(start);
        SaveSlots fresh(files, log);
        faulty.ResetCount();
        faulty.Inject({.operation = n, .mode = FaultInjectingFileSystem::Mode::FromThenOn});
        bool failed = false;
        try {
            fresh.Commit(AsBytes("new"));
        } catch (const engine::FileError&) {
            failed = true;
        }
        for (int attempt = 0; failed && attempt < 3; ++attempt) {
            EXPECT_THROW(fresh.Commit(AsBytes("new")), engine::FileError);
        }
        const std::int64_t used = faulty.OperationCount();
        faulty.Heal();
        if (!failed) {
            if (n > used) {
                break;
            }
            continue;
        }
        // Whatever is on disk now: every old save is still somewhere, and the
        // first existing slot (what a load reads) is the last good save, or
        // the new one when the fault came after it took slot 0 (the folder
        // sync failed, and so did undoing it).
        const Listing during = List();
        std::multiset<std::string> contents;
        for (const auto& entry : during) {
            contents.insert(entry.second);
        }
        for (const auto& [slot, content] : start) {
            EXPECT_EQ(contents.count(content), 1u) << content << " was lost";
        }
        std::optional<std::string> firstSlot;
        for (int slot = 0; slot < SaveSlots::Count && !firstSlot; ++slot) {
            const auto it = during.find("data_" + std::to_string(slot) + ".qel");
            if (it != during.end()) {
                firstSlot = it->second;
            }
        }
        EXPECT_TRUE(firstSlot == "a" || firstSlot == "new") << firstSlot.value_or("(none)");
        EXPECT_EQ(faulty.OpenFiles(), 0);

        fresh.Commit(AsBytes("new"));
        EXPECT_EQ(List(), Slots({{0, "new"}, {1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}}));
    }
}

TEST_F(SaveSlotsTest, LeftoversOfAnInterruptedSaveAreTidiedAtStartUp) {
    struct Case {
        const char* name;
        Listing before;
        Listing after;
    };
    const Case cases[] = {
        {"a temporary file is dropped",
         {{"data.qel.tmp", "half"}, {"data_0.qel", "a"}},
         {{"data_0.qel", "a"}}},
        {"the oldest save set aside goes back to its free slot",
         {{"data.qel.old", "e"}, {"data_0.qel", "a"}, {"data_3.qel", "d"}},
         {{"data_0.qel", "a"}, {"data_3.qel", "d"}, {"data_4.qel", "e"}}},
        {"the oldest save set aside is dropped when its slot is taken",
         {{"data.qel.old", "e"}, {"data_0.qel", "new"}, {"data_4.qel", "d"}},
         {{"data_0.qel", "new"}, {"data_4.qel", "d"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& entry : List()) {
            std::filesystem::remove(folder / entry.first);
        }
        for (const auto& [name, content] : c.before) {
            Put(name, content);
        }
        slots.RemoveLeftovers();
        EXPECT_EQ(List(), c.after);
    }
}

TEST_F(SaveSlotsTest, DeleteAllRemovesEverySlot) {
    Fill({{0, "a"}, {1, "b"}, {4, "e"}});
    Put("other.txt", "not ours");
    slots.DeleteAll();
    EXPECT_EQ(List(), (Listing{{"other.txt", "not ours"}}));
    slots.DeleteAll();  // nothing left to delete is fine
}

}  // namespace
}  // namespace rue
