// The game saving on a disk that fails: every file operation of an autosave
// made to fail in turn, once alone and once with every operation after it,
// while the game goes on running frames. After each failed attempt the five
// saves must be readable and the same, no temporary file or descriptor may be
// left behind, a restart must load the last save that went through, and
// saving must resume as soon as the fault is gone.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Files/BinaryReader.h"
#include "engine/Files/MemoryFile.h"
#include "engine/Scene/HeadlessRunner.h"
#include "game/Manager/Manager.h"
#include "game/SaveSystem/SaveFile.h"
#include "game/UI/WelcomeBack.h"
#include "tests/game/SaveSystem/FolderSnapshot.h"
#include "tests/game/SaveSystem/RestartedGame.h"
#include "tests/game/SaveSystem/SessionFixture.h"
#include "tests/support/FaultInjectingFileSystem.h"
#include "tests/support/Figures.h"

namespace rue {
namespace {

using engine::FaultInjectingFileSystem;
using testing::Folder;
using testing::ReadFolder;
using testing::WriteFolder;

// The operation as the journal has it, without its number and with paths
// shortened to file names: "rename data_0.qel -> data_1.qel".
std::string Operation(std::string line, const std::string& folder) {
    line = line.substr(line.find(' ') + 1);
    for (std::size_t at; (at = line.find(folder + "/")) != std::string::npos;) {
        line.erase(at, folder.size() + 1);
    }
    if (const std::size_t at = line.find(folder); at != std::string::npos) {
        line.replace(at, folder.size(), "(data folder)");
    }
    const std::string failed = " FAILED";
    if (line.size() > failed.size() && line.ends_with(failed)) {
        line.resize(line.size() - failed.size());
    }
    return line;
}

struct Tally {
    long long cases = 0;
    long long failedSaves = 0;
    long long survived = 0;
    long long lost = 0;
    long long framesUnderFault = 0;
};

class SaveUnderFaultsTest : public testing::SessionFixture {
protected:
    static constexpr int Newest = 5;  // mark of the newest good save

    void SetUp() override {
        Build([this] {
            manager = &scene.CreateGameObject("session").AddComponent<Manager>(
                saveSystem, engine::Ref<WelcomeBack>(), Manager::StartUpSteps{});
        });
        // The bakery runs on its own, so the game has something to do.
        Shop(1).Init(5, true, true, clock.NowTicks());
        for (int mark = 1; mark <= Newest; ++mark) {
            Mark(mark);
            ASSERT_TRUE(saveSystem->Save());
        }
        good = ReadFolder(folder.Path());
        ASSERT_EQ(good.size(), 5u);
        for (int slot = 0; slot < 5; ++slot) {
            ASSERT_EQ(testing::MarkOf(good.at(SlotName(slot))), Newest - slot);
        }
    }

    // Which save is which: the jewelry shop's unit count.
    void Mark(int mark) { Shop(12).Init(mark, false, false, clock.NowTicks()); }

    static std::string SlotName(int slot) { return "data_" + std::to_string(slot) + ".qel"; }

    // Runs frames until the session's autosave has tried `attempts` times.
    long long RunAutosaves(int attempts) {
        long long frames = 0;
        for (int i = 0; i < attempts; ++i) {
            const float last = manager->LastSaveTime();
            while (manager->LastSaveTime() == last && frames < 1000) {
                runner.RunFrames(1, 0.5f);
                ++frames;
            }
        }
        EXPECT_LT(frames, 1000) << "the autosave stopped";
        return frames;
    }

    // Every save of `good` is still somewhere in the folder, byte for byte.
    ::testing::AssertionResult NoGoodSaveLost(const Folder& now) const {
        std::multiset<testing::Bytes> contents;
        for (const auto& [name, bytes] : now) {
            contents.insert(bytes);
        }
        for (const auto& [name, bytes] : good) {
            if (contents.count(bytes) == 0) {
                return ::testing::AssertionFailure() << "the save in " << name << " was lost";
            }
        }
        return ::testing::AssertionSuccess();
    }

    // The five slots hold the saves of `marks`, slot 0 first, the good ones
    // byte for byte, and nothing else is in the folder.
    ::testing::AssertionResult WholeSet(const Folder& now, const std::vector<int>& marks) const {
        if (now.size() != marks.size()) {
            return ::testing::AssertionFailure() << now.size() << " files in the folder";
        }
        for (int slot = 0; slot < static_cast<int>(marks.size()); ++slot) {
            const auto it = now.find(SlotName(slot));
            if (it == now.end()) {
                return ::testing::AssertionFailure() << SlotName(slot) << " is missing";
            }
            const int mark = testing::MarkOf(it->second);
            const int wanted = marks[static_cast<std::size_t>(slot)];
            if (mark != wanted ||
                (wanted <= Newest && it->second != good.at(SlotName(Newest - wanted)))) {
                return ::testing::AssertionFailure()
                       << SlotName(slot) << " holds save " << mark << ", expected " << wanted;
            }
        }
        return ::testing::AssertionSuccess();
    }

    // Fails the N-th operation of an autosave for every N until the save
    // goes through without meeting the fault.
    void Sweep(FaultInjectingFileSystem::Mode mode, int error, Tally& tally) {
        const bool once = mode == FaultInjectingFileSystem::Mode::Once;
        for (std::int64_t n = 1;; ++n) {
            SCOPED_TRACE(std::string(once ? "once" : "from then on") + ", error " +
                         std::strerror(error) + ", operation " + std::to_string(n));
            WriteFolder(folder.Path(), good);
            const int descriptors = testing::OpenDescriptors();
            const int mark = 100 + static_cast<int>(n);
            Mark(mark);
            const BigFloat moneyBefore = economy.currency.Value();

            faulty.ResetCount();
            faulty.Inject({.operation = n, .mode = mode, .errorCode = error, .partialWrite = true});
            long long frames = RunAutosaves(1);
            const bool failed = saveSystem->ConsecutiveFailures() > 0;
            if (!failed && n > faulty.OperationCount()) {
                faulty.Heal();
                break;
            }
            ++tally.cases;
            const std::string point = Operation(faulty.Journal()[n - 1], folder.Path());
            bool ok = true;
            if (failed) {
                ++tally.failedSaves;
                if (!once) {
                    // The fault stays: later autosaves fail too, each once.
                    frames += RunAutosaves(3);
                    ok &= saveSystem->ConsecutiveFailures() == 4;
                    ok &= saveSystem->ShowFailureNotice();
                }
                const Folder during = ReadFolder(folder.Path());
                if (once) {
                    // Undone completely: the very same five files, nothing else.
                    ok &= during == good;
                    EXPECT_EQ(during, good) << "after a failure at " << point;
                } else {
                    // Nothing could be undone on a dead disk, but every save
                    // is still there.
                    const auto kept = NoGoodSaveLost(during);
                    ok &= static_cast<bool>(kept);
                    EXPECT_TRUE(kept) << "after a failure at " << point;
                }
                ok &= faulty.OpenFiles() == 0 && testing::OpenDescriptors() == descriptors;
                EXPECT_EQ(faulty.OpenFiles(), 0) << point;
                EXPECT_EQ(testing::OpenDescriptors(), descriptors) << point;
            }
            tally.framesUnderFault += frames;
            // The game went on: the automatic bakery kept earning.
            ok &= economy.currency.Value() > moneyBefore;
            EXPECT_GT(economy.currency.Value(), moneyBefore) << "the game stood still";

            // The machine goes down now: what does the player get back?
            {
                testing::RestartedGame restarted(folder.Path(), clock.NowTicks());
                const int loaded = restarted.Shop(12).Owned();
                // A failed save may still have become slot 0 when the fault
                // came after its rename (the folder sync), and undoing failed.
                const bool fine =
                    failed ? (loaded == Newest || (!once && loaded == mark)) : loaded == mark;
                if (!fine) {
                    ++tally.lost;
                    ok = false;
                }
                EXPECT_TRUE(fine) << "a restart loads save " << loaded << " after a fault at "
                                  << point;
            }

            // The fault is gone: the next autosave goes through and leaves
            // the whole set with nothing beside it.
            faulty.Heal();
            RunAutosaves(1);
            ok &= saveSystem->ConsecutiveFailures() == 0 && !saveSystem->ShowFailureNotice();
            EXPECT_EQ(saveSystem->ConsecutiveFailures(), 0) << point;
            const Folder after = ReadFolder(folder.Path());
            const auto whole = failed ? WholeSet(after, {mark, 5, 4, 3, 2})
                                      : WholeSet(after, {mark, mark, 5, 4, 3});
            ok &= static_cast<bool>(whole);
            EXPECT_TRUE(whole) << "after healing a fault at " << point;
            ok &= testing::OpenDescriptors() == descriptors;
            EXPECT_EQ(testing::OpenDescriptors(), descriptors) << point;
            if (ok) {
                ++tally.survived;
            }
            std::printf("  %-12s %-24s op %2lld %-40s %s\n", once ? "once" : "from then on",
                        std::strerror(error), static_cast<long long>(n), point.c_str(),
                        failed ? "save failed, set kept" : "save went through");
        }
    }

    engine::HeadlessRunner runner{scene, clock};
    Manager* manager = nullptr;
    Folder good;
};

TEST_F(SaveUnderFaultsTest, EveryOperationOfASaveFailingLosesNothing) {
    // A full disk and a failing device; the long run adds a full quota and a
    // file system turned read-only.
    const char* soak = std::getenv("RUE_SOAK");
    std::vector<int> errors = {ENOSPC, EIO};
    if (soak != nullptr && *soak == '1') {
        errors.insert(errors.end(), {EDQUOT, EROFS});
    }
    Tally tally;
    for (const auto mode :
         {FaultInjectingFileSystem::Mode::Once, FaultInjectingFileSystem::Mode::FromThenOn}) {
        for (const int error : errors) {
            Sweep(mode, error, tally);
        }
    }
    // Every operation of a save was reached: far more than the write alone.
    EXPECT_GE(tally.cases, 4 * 10);
    EXPECT_EQ(tally.lost, 0);
    testing::ReportFigure({"disk faults injected", tally.cases, tally.survived, tally.lost,
                           std::to_string(tally.failedSaves) + " autosaves failed, " +
                               std::to_string(tally.framesUnderFault) +
                               " frames run under faults"});
}

}  // namespace
}  // namespace rue
