// The game saving on a disk that is really full: a small tmpfs mounted on the
// data folder (when the test runs as root and may mount; skipped otherwise),
// filled up to its last block or its last inode, and a file size limit
// (`ulimit -f`) smaller than a save. The autosave fails for as long as the
// disk stays full, the game keeps running, the five saves stay as they were,
// nothing is left behind, and saving resumes once there is room again.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/Scene/HeadlessRunner.h"
#include "game/Manager/Manager.h"
#include "game/UI/WelcomeBack.h"
#include "tests/game/SaveSystem/FolderSnapshot.h"
#include "tests/game/SaveSystem/RestartedGame.h"
#include "tests/game/SaveSystem/SessionFixture.h"
#include "tests/support/Figures.h"
#include "tests/support/NotInWasm.h"

namespace rue {
namespace {

using testing::Folder;
using testing::ReadFolder;

constexpr int FailedAttempts = 4;

class FullDiskTest : public testing::SessionFixture {
protected:
    void TearDown() override {
        if (_mounted) {
            // Lazily, so a file still open cannot keep the mount behind.
            ::umount2(folder.Path().c_str(), MNT_DETACH);
        }
    }

    // Mounts a tmpfs of `options` on the data folder; false when this
    // machine does not allow it.
    bool MountTmpfs(const std::string& options) {
        if (::geteuid() != 0) {
            return false;
        }
        if (::mount("tmpfs", folder.Path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV,
                    options.c_str()) != 0) {
            return false;
        }
        _mounted = true;
        return true;
    }

    // The session with five saves on disk, marked 1 (oldest) to 5.
    void StartWithFiveSaves() {
        Build([this] {
            manager = &scene.CreateGameObject("session").AddComponent<Manager>(
                saveSystem, engine::Ref<WelcomeBack>(), Manager::StartUpSteps{});
        });
        Shop(1).Init(5, true, true, clock.NowTicks());
        for (int mark = 1; mark <= 5; ++mark) {
            Shop(12).Init(mark, false, false, clock.NowTicks());
            ASSERT_TRUE(saveSystem->Save());
        }
        good = ReadFolder(folder.Path());
        ASSERT_EQ(good.size(), 5u);
    }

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

    // Autosaves while the disk is full, then once there is room again.
    // `freeRoom` makes the room; `elsewhere` runs a restart of the game from
    // a copy of the folder outside the fault (another process would not
    // have this process's limits). Returns whether everything held.
    bool SurviveFullDisk(
        const std::function<void()>& freeRoom, int expectedError,
        const std::function<void(const std::function<void()>&)>& elsewhere =
            [](const std::function<void()>& run) { run(); }) {
        const int descriptors = testing::OpenDescriptors();
        Shop(12).Init(77, false, false, clock.NowTicks());
        const BigFloat moneyBefore = economy.currency.Value();
        bool ok = true;
        for (int attempt = 1; attempt <= FailedAttempts; ++attempt) {
            SCOPED_TRACE("attempt " + std::to_string(attempt));
            RunAutosaves(1);
            ok &= saveSystem->ConsecutiveFailures() == attempt;
            EXPECT_EQ(saveSystem->ConsecutiveFailures(), attempt);
            // The data folder holds the five saves and whatever filled it.
            Folder now = ReadFolder(folder.Path());
            std::erase_if(now, [](const auto& entry) { return entry.first.starts_with("fill"); });
            ok &= now == good;
            EXPECT_EQ(now, good) << "the saves changed on a full disk";
            ok &= testing::OpenDescriptors() == descriptors;
            EXPECT_EQ(testing::OpenDescriptors(), descriptors);
        }
        EXPECT_TRUE(saveSystem->ShowFailureNotice());
        const std::string expected = std::strerror(expectedError);
        ok &= log.Contains(expected);
        EXPECT_TRUE(log.Contains(expected)) << "the failure should say: " << expected;
        ok &= economy.currency.Value() > moneyBefore;
        EXPECT_GT(economy.currency.Value(), moneyBefore) << "the game stood still";
        elsewhere([&] {
            testing::RestartedGame restarted(folder.Path(), clock.NowTicks());
            ok &= restarted.Shop(12).Owned() == 5;
            EXPECT_EQ(restarted.Shop(12).Owned(), 5) << "a restart loads an older save";
        });

        freeRoom();
        RunAutosaves(1);
        ok &= saveSystem->ConsecutiveFailures() == 0;
        EXPECT_EQ(saveSystem->ConsecutiveFailures(), 0) << "saving did not resume";
        Folder after = ReadFolder(folder.Path());
        std::erase_if(after, [](const auto& entry) { return entry.first.starts_with("fill"); });
        ok &= after.size() == 5 && testing::MarkOf(after["data_0.qel"]) == 77 &&
              after["data_1.qel"] == good.at("data_0.qel");
        EXPECT_EQ(after.size(), 5u);
        EXPECT_EQ(testing::MarkOf(after["data_0.qel"]), 77);
        EXPECT_EQ(after["data_1.qel"], good.at("data_0.qel"));
        return ok;
    }

    engine::HeadlessRunner runner{scene, clock};
    Manager* manager = nullptr;
    Folder good;

private:
    bool _mounted = false;
};

// Writes zeros to `path` until the disk says it is full.
void FillUp(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    const std::vector<char> block(4096, 0);
    int error = 0;
    for (;;) {
        const ssize_t put = ::write(fd, block.data(), block.size());
        if (put <= 0) {
            error = errno;
            break;
        }
    }
    ::close(fd);
    ASSERT_EQ(error, ENOSPC);
}

TEST_F(FullDiskTest, NoBlockLeftOnATmpfs) {
    RUE_NOT_IN_WASM("mounting a tmpfs");
    if (!MountTmpfs("size=256k,mode=0700")) {
        GTEST_SKIP() << "needs root and a kernel that lets it mount a tmpfs";
    }
    StartWithFiveSaves();
    FillUp(folder / "fill");
    const bool ok = SurviveFullDisk([&] { std::filesystem::remove(folder / "fill"); }, ENOSPC);
    testing::ReportFigure({"full tmpfs, no block left", FailedAttempts, ok ? FailedAttempts : 0,
                           ok ? 0 : 1, "autosaves on a full disk, then one with room"});
}

TEST_F(FullDiskTest, NoInodeLeftOnATmpfs) {
    RUE_NOT_IN_WASM("mounting a tmpfs");
    if (!MountTmpfs("size=1m,nr_inodes=64,mode=0700")) {
        GTEST_SKIP() << "needs root and a kernel that lets it mount a tmpfs";
    }
    StartWithFiveSaves();
    std::vector<std::string> fillers;
    for (int i = 0;; ++i) {
        const std::string path = folder / ("fill" + std::to_string(i));
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) {
            ASSERT_EQ(errno, ENOSPC);
            break;
        }
        ::close(fd);
        fillers.push_back(path);
        ASSERT_LT(i, 1000);
    }
    const bool ok = SurviveFullDisk([&] { std::filesystem::remove(fillers.back()); }, ENOSPC);
    testing::ReportFigure({"full tmpfs, no inode left", FailedAttempts, ok ? FailedAttempts : 0,
                           ok ? 0 : 1, "autosaves that cannot create a file, then one that can"});
}

// `ulimit -f`: a file may not grow beyond a limit smaller than a save. The
// kernel would stop the process with SIGXFSZ unless it is ignored, as the
// game does; the write then fails with EFBIG after writing what fits.
TEST_F(FullDiskTest, FileSizeLimitBelowASave) {
    RUE_NOT_IN_WASM("a file size limit");
    StartWithFiveSaves();
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction previous {};
    ASSERT_EQ(::sigaction(SIGXFSZ, &ignore, &previous), 0);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit limited = saved;
    limited.rlim_cur = 100;  // bytes; a save is a few hundred
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    bool restored = false;
    const auto restore = [&] {
        if (!restored) {
            ::setrlimit(RLIMIT_FSIZE, &saved);
            ::sigaction(SIGXFSZ, &previous, nullptr);
            restored = true;
        }
    };
    const bool ok = SurviveFullDisk(restore, EFBIG, [&](const std::function<void()>& run) {
        ::setrlimit(RLIMIT_FSIZE, &saved);
        run();
        ::setrlimit(RLIMIT_FSIZE, &limited);
    });
    restore();
    testing::ReportFigure({"file size limit (ulimit -f)", FailedAttempts, ok ? FailedAttempts : 0,
                           ok ? 0 : 1, "autosaves cut at 100 bytes, then one without the limit"});
}

}  // namespace
}  // namespace rue
