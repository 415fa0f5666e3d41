/*
 * Opens the game over a temporary data folder, closes it and opens it again to check what a
 * session keeps, earns and shows. The fake clock and the folder belong to the fixture and outlast
 * each game, so time can pass between two openings and saves carry over. File operations run
 * through a layer that can be told to fail, while the tests look for save files through the plain
 * file system beneath it. The last two tests run the simulation tool over the same kind of folder,
 * to show that its saves and the game's are interchangeable.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Files/Files.h"
#include "engine/Files/TemporaryFolder.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Label.h"
#include "game/DataAssets/Currency.h"
#include "game/Generators/Generator.h"
#include "game/Manager/Manager.h"
#include "game/SaveSystem/SaveSystem.h"
#include "game/Scenes/GameScene.h"
#include "game/Scenes/SessionSettings.h"
#include "game/UI/GameInterface.h"
#include "game/UI/ReputationUI.h"
#include "game/UI/WelcomeBack.h"
#include "tests/support/FaultInjectingFileSystem.h"
#include "tests/support/FindUnder.h"
#include "tests/tools/Simulation/ShippedGameContent.h"
#include "tools/Simulation/Simulation.h"

namespace rue {
namespace {

// Searches for the button below the named window, so that a button of the same name elsewhere is
// not taken. Both names must exist in the scene, because the result is a reference.
engine::Button& ButtonNamed(engine::Scene& scene, const char* window, const char* name) {
    engine::GameObject* root = scene.Find(window);
    EXPECT_NE(root, nullptr) << window;
    engine::GameObject* object = testing::FindUnder(*root, name);
    EXPECT_NE(object, nullptr) << name;
    return *object->GetComponent<engine::Button>();
}

// The members build on one another in the order they are declared: the files need the fault layer,
// which needs the plain file system, and the folder must exist before its path is taken. Games are
// local to the tests and so are gone before these members are destroyed.
class SessionSceneTest : public ::testing::Test {
protected:
    std::unique_ptr<GameScene> Open(bool developer = false) {
        // Leaves only the messages of the game being opened; otherwise a line from an earlier
        // opening could satisfy a later check.
        log.Clear();
        const SessionSettings session{&files, developer};
        // The callback holds its own copy of the session settings; the data folder they point to
        // belongs to the fixture.
        return std::make_unique<GameScene>(
            ShippedGameContent(), clock, 5, &log,
            [session](engine::Scene& scene) { UseSession(scene, session); });
    }

    engine::FakeClock clock{engine::Clock::UnixEpochTicks + 54LL * 365 * 86400 * 10'000'000};
    engine::MemoryLog log;
    engine::TemporaryFolder folder;
    engine::PosixFileSystem posix;
    engine::FaultInjectingFileSystem faulty{posix};
    engine::Files files{faulty, folder.Path()};
};

TEST_F(SessionSceneTest, APlayerWhoComesBackIsGreetedWithWhatTheManagersEarned) {
    const BigFloat saved(1.0f, 3);
    {
        // The block destroys the first game before the clock moves on, so the hour passes with no
        // game open.
        auto game = Open();
        EXPECT_TRUE(log.Contains("Elapsed time since last save: 00:00:00"));
        game->Economy().Currency().SetValue(saved);
        // Ten cheese shops with a manager, cycling since now.
        game->Shop(GeneratorType::Cheese).Init(10, true, true, clock.NowTicks());
        // Quitting is what writes the save that the next opening reads.
        game->Scene().SendApplicationQuit();
    }
    EXPECT_TRUE(posix.Exists(folder / "data_0.qel"));

    clock.AdvanceSeconds(3600.0);
    auto game = Open();
    EXPECT_TRUE(log.Contains("Elapsed time since last save: 01:00:00"));
    const Generator& cheese = game->Shop(GeneratorType::Cheese);
    EXPECT_EQ(cheese.Owned(), 10);
    EXPECT_TRUE(cheese.IsAuto());

    engine::GameObject* window = game->Scene().Find("Welcome Back Window");
    ASSERT_NE(window, nullptr);
    engine::HeadlessRunner runner(game->Scene(), clock);
    runner.RunFrames(1, 0.02f);
    EXPECT_FALSE(window->ActiveSelf()) << "the summary waits for the second frame";
    runner.RunFrames(1, 0.02f);
    ASSERT_TRUE(window->ActiveSelf());

    // Nothing has been bought since loading, so whatever exceeds the saved balance was earned by
    // the shops.
    const BigFloat earned = game->Economy().Currency().Value() - saved;
    EXPECT_GT(earned, BigFloat(0.0f)) << "an hour of automatic cycles";
    // The expected text is built from the same number as the balance, so the window must report
    // the sum that was really paid.
    const BigFloatStrings strings = earned.GetStrings(false);
    EXPECT_EQ(testing::FindUnder(*window, "Amount")->GetComponent<engine::Label>()->Text(),
              strings.real + " " + strings.unit);
    EXPECT_NE(testing::FindUnder(*window, "Duration")
                  ->GetComponent<engine::Label>()
                  ->Text()
                  .find("1h 0m 0s"),
              std::string::npos);

    ButtonNamed(game->Scene(), "Welcome Back Window", "Collect").OnClick().Invoke();
    EXPECT_FALSE(window->ActiveSelf());
}

TEST_F(SessionSceneTest, ThePrestigeResetIsReachedFromTheMainMenu) {
    auto game = Open();
    Currency& money = game->Economy().Currency();
    // The run's total and the balance differ on purpose: the check on previous runs below shows
    // that the total is carried over, not the money in hand.
    money.SetCurrentRun(BigFloat(1.0f, 15));
    money.SetValue(BigFloat(5.0f, 14));
    game->Shop(GeneratorType::Wine).Init(4, true, true, clock.NowTicks());

    const GameInterface& ui = *game->Scene().FindService<GameInterface>();
    ui.Hud.menuButton->GetComponent<engine::Button>()->OnClick().Invoke();
    ui.Hud.reputationButton->OnClick().Invoke();
    ASSERT_TRUE(game->Objects().ReputationScreen);
    EXPECT_TRUE(game->Objects().ReputationScreen->GetGameObject().ActiveSelf());
    engine::HeadlessRunner runner(game->Scene(), clock);
    // A frame passes with the screen open before the claim button's state is read.
    runner.RunFrames(1, 0.02f);
    engine::Button& claim = ButtonNamed(game->Scene(), "ReputationMenu", "ClaimButton");
    ASSERT_TRUE(claim.Interactable()) << "a run worth reputation";
    // Has to be read before the claim, which turns the pending reputation into current reputation.
    const BigFloat pending = game->Economy().Reputation().GetPendingReputation();

    claim.OnClick().Invoke();
    EXPECT_EQ(money.Value().CompareTo(BigFloat()), 0);
    EXPECT_EQ(money.PreviousRuns().CompareTo(BigFloat(1.0f, 15)), 0);
    EXPECT_EQ(game->Economy().Reputation().GetCurrentReputation().CompareTo(pending), 0);
    EXPECT_EQ(game->Shop(GeneratorType::Wine).Owned(), 0);
    // No frame has run since the click, so the claim itself must have updated the button.
    EXPECT_FALSE(claim.Interactable());
}

TEST_F(SessionSceneTest, DeveloperCommandsSaveAndDeleteTheSaveSet) {
    auto game = Open(/*developer=*/true);
    engine::Button& save = ButtonNamed(game->Scene(), "Developer Window", "Save");
    engine::Button& deleteAll = ButtonNamed(game->Scene(), "Developer Window", "Delete All");
    save.OnClick().Invoke();
    // The second save must keep the first one in the next slot instead of replacing it, which also
    // gives Delete All more than one file to remove.
    save.OnClick().Invoke();
    EXPECT_TRUE(posix.Exists(folder / "data_0.qel"));
    EXPECT_TRUE(posix.Exists(folder / "data_1.qel"));
    deleteAll.OnClick().Invoke();
    EXPECT_FALSE(posix.Exists(folder / "data_0.qel"));
    EXPECT_FALSE(posix.Exists(folder / "data_1.qel"));

    EXPECT_EQ(Open(/*developer=*/false)->Scene().Find("Developer Window"), nullptr)
        << "players do not see them";
}

TEST_F(SessionSceneTest, RepeatedFailedSavesShowANoticeUntilOneSucceeds) {
    auto game = Open();
    engine::GameObject* banner = game->Scene().Find("Save Failure Banner");
    ASSERT_NE(banner, nullptr);
    engine::HeadlessRunner runner(game->Scene(), clock);
    // Opening the game has already used some file operations, so the failure is placed relative to
    // the count: after 7 operations, the 8th and all later ones fail as on a full disk, until Heal
    // is called.
    faulty.Inject({.operation = faulty.OperationCount() + 1,
                   .mode = engine::FaultInjectingFileSystem::Mode::FromThenOn,
                   .errorCode = ENOSPC});
    for (int failure = 1; failure <= 3; ++failure) {
        // Losing focus makes the game save, and the frame after it lets the banner follow the
        // result. Failures 1 and 2 leave it hidden; the third shows it.
        game->Scene().SendApplicationFocus(false);
        runner.RunFrames(1, 0.02f);
        EXPECT_EQ(banner->ActiveSelf(), failure == 3) << failure;
    }
    faulty.Heal();
    game->Scene().SendApplicationFocus(false);
    runner.RunFrames(1, 0.02f);
    EXPECT_FALSE(banner->ActiveSelf());
}

TEST_F(SessionSceneTest, ASimulationWithADataFolderLoadsAndSavesLikeTheGame) {
    SimulationSettings settings;
    // 65 s in steps of 0.25 s are 260 frames, long enough for two autosaves but not for a third.
    settings.Seconds = 65.0;
    settings.FrameTime = 0.25f;
    settings.Player = Bot::Kind::Greedy;
    settings.Session.DataFolder = &files;
    settings.Log = &log;
    nlohmann::ordered_json first;
    {
        Simulation simulation(ShippedGameContent(), settings);
        simulation.Run();
        simulation.Quit();
        first = simulation.StateJson();
    }
    // Two autosaves and the save on quit.
    EXPECT_TRUE(posix.Exists(folder / "data_2.qel"));
    EXPECT_FALSE(posix.Exists(folder / "data_3.qel"));

    settings.Seconds = 0.0;
    settings.Player = Bot::Kind::Idle;
    // Run is not called on this one, so its state is exactly what was loaded, with no frames
    // counted.
    Simulation again(ShippedGameContent(), settings);
    const auto loaded = again.StateJson();
    EXPECT_EQ(loaded["money"], first["money"]);
    EXPECT_EQ(loaded["currentRun"], first["currentRun"]);
    EXPECT_EQ(loaded["upgrades"], first["upgrades"]);
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(loaded["shops"][i]["owned"], first["shops"][i]["owned"]) << i;
    }
    EXPECT_EQ(loaded["frames"], 0);
}

TEST_F(SessionSceneTest, ASimulatedSaveSetEndsAtThePresentSoTheGameGoesOnFromIt) {
    constexpr double kSeconds = 65.0;
    // The length of the run in clock ticks, used to work out the expected start and end.
    constexpr std::int64_t kRunTicks = 65 * engine::Clock::TicksPerSecond;
    const std::int64_t present = clock.NowTicks();
    SimulationSettings settings;
    settings.Seconds = kSeconds;
    settings.FrameTime = 0.25f;
    settings.Player = Bot::Kind::Greedy;
    settings.Session.DataFolder = &files;
    settings.Log = &log;
    settings.EndTicks = present;
    std::int64_t saved = 0;
    {
        Simulation simulation(ShippedGameContent(), settings);
        // With no save in the folder yet, the start is the given present less the length of the
        // run.
        EXPECT_EQ(simulation.StartTicks(), present - kRunTicks);
        simulation.Run();
        simulation.Quit();
        // The simulated clock adds up float steps, so the end is compared within a hundredth of a
        // second.
        EXPECT_NEAR(static_cast<double>(simulation.Clock().NowTicks()),
                    static_cast<double>(present), 0.01 * engine::Clock::TicksPerSecond);
    }
    {
        auto game = Open();  // the game, opened at the present
        saved = game->Objects().Saves->LoadedSaveTicks();
        // (The frames' float steps may end the run a few microseconds off.)
        EXPECT_LE(saved, present + engine::Clock::TicksPerMillisecond) << "dated in the future";
        // Less than a second old, so it is the save made on quitting and not an earlier autosave.
        EXPECT_GT(saved, present - engine::Clock::TicksPerSecond);
    }

    // A second run at the same present cannot start before the save it
    // loads, which would freeze its shops: it goes on from that save.
    Simulation again(ShippedGameContent(), settings);
    // 65 s before the present would fall before this save, so the save's own time becomes the
    // start, and the run ends 65 s after it, later than the present that was asked for.
    EXPECT_EQ(again.StartTicks(), saved);
    EXPECT_EQ(again.EndTicks(), saved + kRunTicks);
    EXPECT_EQ(again.StateJson()["loaded"]["saveTicks"], saved);

    // Without a present given, the run ends at the real one.
    settings.Session.DataFolder = nullptr;
    settings.EndTicks = 0;
    // The system clock is read just before and just after construction, and the end must lie
    // between the two readings. The fixture's fake clock plays no part here.
    const std::int64_t before = engine::SystemClock().NowTicks();
    Simulation real(ShippedGameContent(), settings);
    const std::int64_t after = engine::SystemClock().NowTicks();
    EXPECT_GE(real.EndTicks(), before);
    EXPECT_LE(real.EndTicks(), after);
}

}  // namespace
}  // namespace rue
