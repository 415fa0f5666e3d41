/*
 * Plays whole game sessions on a fake clock to check what the manager does at start-up, while
 * running and on leaving. A test may first write a save and move the clock to imitate an absence;
 * it then assembles the session, which loads the game, and runs frames through the headless
 * runner. Results are read from the log, the welcome panel, the recorded start-up steps and the
 * number of saves made.
 */
#include "game/Manager/Manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene/HeadlessRunner.h"
#include "engine/UI/Label.h"
#include "game/UI/WelcomeBack.h"
#include "tests/game/SaveSystem/SessionFixture.h"

namespace rue {
namespace {

using testing::SessionFixture;

constexpr std::int64_t Minute = 60 * engine::Clock::TicksPerSecond;

class ManagerTest : public SessionFixture {
protected:
    // A save made `awayTicks` before the session starts.
    void SaveAwayFor(std::int64_t awayTicks) {
        // The save is written before the clock moves, so its time lies `awayTicks` in the past; a
        // negative value puts it in the future, as when a device clock is set back.
        Build();
        saveSystem->Save();
        clock.AdvanceTicks(awayTicks);
    }

    // The session objects, created after the shops and the save system as
    // scene assembly does.
    void StartSession() {
        engine::Scene::BuildScope scope(scene);
        // After SaveAwayFor the core already exists and is reused, so the session loads the save
        // just made.
        if (saveSystem == nullptr) {
            BuildCore();
        }
        GameObject& panel = scene.CreateGameObject("welcome panel");
        duration = &scene.CreateGameObject("duration", &panel.GetTransform())
                        .AddComponent<engine::Label>();
        amount =
            &scene.CreateGameObject("amount", &panel.GetTransform()).AddComponent<engine::Label>();
        // Hidden from the start, so an active panel later on can only come from the greeting.
        panel.SetActive(false);
        container = &panel;
        welcome = &scene.CreateGameObject("welcome").AddComponent<WelcomeBack>(
            duration, amount, container, economy.currency);
        // Each step only records its name, which lets a test check both which steps ran and in
        // what order.
        Manager::StartUpSteps steps;
        steps.spawnFirstPedestrians = [this] { calls.push_back("spawn"); };
        steps.publishSpawnUnlocks = [this] { calls.push_back("publish"); };
        steps.initializeMediation = [this] { calls.push_back("ads"); };
        manager = &scene.CreateGameObject("manager").AddComponent<Manager>(saveSystem, welcome,
                                                                           std::move(steps));
    }

    using GameObject = engine::GameObject;
    engine::HeadlessRunner runner{scene, clock};
    engine::Label* duration = nullptr;
    engine::Label* amount = nullptr;
    GameObject* container = nullptr;
    WelcomeBack* welcome = nullptr;
    Manager* manager = nullptr;
    std::vector<std::string> calls;
};

TEST_F(ManagerTest, FirstStartLoadsANewGameAndGreetsNobody) {
    StartSession();
    EXPECT_TRUE(manager->Loaded());
    EXPECT_TRUE(log.Contains("Elapsed time since last save: 00:00:00"));
    EXPECT_EQ(Shop(1).Owned(), 1);
    // Two steps have run although no frame has; the ads step is still missing here and appears
    // only once frames run.
    EXPECT_EQ(calls, (std::vector<std::string>{"spawn", "publish"}));
    runner.RunFrames(3, 0.1f);
    EXPECT_FALSE(container->ActiveSelf());
    EXPECT_EQ(calls.back(), "ads") << "the ads start just before the first frame";
    EXPECT_EQ(SavesMade(), 0);
}

struct Away {
    const char* name;
    std::int64_t ticks;
    const char* logged;
    bool greeted;
};

class ManagerAwayTest : public ManagerTest, public ::testing::WithParamInterface<Away> {};

// The limit is strict: exactly five minutes shows nothing, while a single tick more shows the
// panel. A negative absence is logged with its sign and greets nobody.
TEST_P(ManagerAwayTest, TheSummaryShowsOnlyAfterMoreThanFiveMinutes) {
    const Away& c = GetParam();
    SaveAwayFor(c.ticks);
    StartSession();
    EXPECT_TRUE(log.Contains(c.logged)) << log.Lines().back().text;
    runner.RunFrames(2, 0.02f);
    EXPECT_EQ(container->ActiveSelf(), c.greeted);
}

// The log prints seven fractional digits, one per tick at the finest, so 5'000'000 ticks read as
// .5000000. For the longest case, 36 hours become one day and 12 hours, printed 1.12:00:00.
INSTANTIATE_TEST_SUITE_P(
    Cases, ManagerAwayTest,
    ::testing::Values(
        Away{"ExactlyFiveMinutes", 5 * Minute, "Elapsed time since last save: 00:05:00", false},
        Away{"AFractionMore", 5 * Minute + 5'000'000,
             "Elapsed time since last save: 00:05:00.5000000", true},
        Away{"OneTickMore", 5 * Minute + 1, "Elapsed time since last save: 00:05:00.0000001", true},
        Away{"ADayAndAHalf", 36 * 60 * Minute, "Elapsed time since last save: 1.12:00:00", true},
        Away{"ClockSetBack", -3 * 60 * Minute, "Elapsed time since last save: -03:00:00", false}),
    [](const ::testing::TestParamInfo<Away>& info) { return std::string(info.param.name); });

TEST_F(ManagerTest, AutosavesEveryThirtySecondsOfEngineTime) {
    StartSession();
    // Frames of a quarter second: the first autosave comes in the first frame
    // strictly after 30 s, the next 30 s after that one.
    runner.RunFrames(120, 0.25f);  // t = 30.0
    // Exactly 30 s have passed, which is not yet more than the interval. A quarter second is exact
    // in binary, so the summed frame times carry no rounding that could blur this edge.
    EXPECT_EQ(SavesMade(), 0);
    runner.RunFrames(1, 0.25f);  // t = 30.25
    EXPECT_EQ(SavesMade(), 1);
    EXPECT_FLOAT_EQ(manager->LastSaveTime(), 30.25f);
    // The interval counts from the save at 30.25, so 60.25 is again exactly 30 s and the save
    // falls in the next frame, at 60.5.
    runner.RunFrames(120, 0.25f);  // t = 60.25
    EXPECT_EQ(SavesMade(), 1);
    runner.RunFrames(1, 0.25f);
    EXPECT_EQ(SavesMade(), 2);
}

TEST_F(ManagerTest, SavesOnFocusLossAndOnQuitWithoutMovingTheAutosave) {
    StartSession();
    // Five seconds of play stay well short of the autosave interval, so every save counted below
    // comes from a focus or quit event.
    runner.RunFrames(10, 0.5f);
    scene.SendApplicationFocus(true);
    EXPECT_EQ(SavesMade(), 0) << "gaining focus does nothing";
    scene.SendApplicationFocus(false);
    scene.SendApplicationFocus(false);
    EXPECT_EQ(SavesMade(), 2) << "each focus loss saves, each rotating the set";
    EXPECT_TRUE(SlotExists(1));
    // Still zero after two saves: only autosaves move this time, so losing focus doesn't postpone
    // the next one.
    EXPECT_FLOAT_EQ(manager->LastSaveTime(), 0.0f);
    scene.SendApplicationQuit();
    EXPECT_EQ(SavesMade(), 3);
}

TEST_F(ManagerTest, AFailingAutosaveIsTriedAgainAtTheNextIntervalNotEveryFrame) {
    StartSession();
    // Every file operation from the next one on fails as if the disk were full, until Heal is
    // called.
    faulty.Inject({.operation = faulty.OperationCount() + 1,
                   .mode = engine::FaultInjectingFileSystem::Mode::FromThenOn,
                   .errorCode = ENOSPC});
    runner.RunFrames(121, 0.25f);  // the first autosave, failing
    EXPECT_EQ(saveSystem->ConsecutiveFailures(), 1);
    // At 45.25 s, halfway through the interval, no further attempt has been made: a failed
    // autosave restarts the wait just as a successful one does.
    runner.RunFrames(60, 0.25f);
    EXPECT_EQ(saveSystem->ConsecutiveFailures(), 1);
    // The first failure was at 30.25 s, so the second attempt comes at 60.5 s, the last of these
    // frames.
    runner.RunFrames(61, 0.25f);
    EXPECT_EQ(saveSystem->ConsecutiveFailures(), 2);
    faulty.Heal();
    // The third attempt falls at 90.75 s, succeeds, and sets the count of consecutive failures
    // back to zero.
    runner.RunFrames(121, 0.25f);
    EXPECT_EQ(saveSystem->ConsecutiveFailures(), 0);
    EXPECT_EQ(SavesMade(), 1);
}

}  // namespace
}  // namespace rue
