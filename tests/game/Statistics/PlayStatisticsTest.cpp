/*
 * Runs whole game sessions on a temporary data folder and checks the play statistics: what they
 * count, how they outlast a restart, what their window shows and how they recover from spoiled
 * files. Open starts a session over whatever the folder holds, and Quit sends the quit signal that
 * leaves the files behind, so a restart is Quit followed by Open. The clock and the folder belong
 * to the fixture and live on between sessions, while the game and its statistics are built anew.
 * Actions are followed by a frame before the figures are read.
 */
#include "game/Statistics/PlayStatistics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Files/Files.h"
#include "engine/Files/TemporaryFolder.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/HeadlessRunner.h"
#include "engine/UI/Button.h"
#include "engine/UI/Label.h"
#include "game/Ads/AdsSettings.h"
#include "game/Ads/RewardedAdManager.h"
#include "game/BigFloat/Conversions.h"
#include "game/DataAssets/BulleManager.h"
#include "game/DataAssets/Currency.h"
#include "game/DataAssets/Reputation.h"
#include "game/Generators/Generator.h"
#include "game/Scenes/GameScene.h"
#include "game/Scenes/SessionSettings.h"
#include "game/UI/GameInterface.h"
#include "game/UI/ReputationUI.h"
#include "tests/support/FindUnder.h"
#include "tests/tools/Simulation/ShippedGameContent.h"

namespace rue {
namespace {

// The game on a data folder of its own, as launched and quit by a player.
class PlayStatisticsTest : public ::testing::Test {
protected:
    // The log is emptied so that a later Contains sees this launch's lines only. The two frames at
    // the end count as play: each Open adds 0.2 s to the time played and to the clock.
    void Open() {
        game.reset();
        log.Clear();
        const SessionSettings session{&files, false};
        game = std::make_unique<GameScene>(
            ShippedGameContent(), clock, 5, &log, [session](engine::Scene& scene) {
                scene.AddService<AdsSettings>(AdsSettings{"5c0ffee42", "r3w4rd3d0000unit", {}});
                UseSession(scene, session);
            });
        runner = std::make_unique<engine::HeadlessRunner>(game->Scene(), clock);
        runner->RunFrames(2, 0.1f);
    }
    // The signal must come while the scene still exists. The runner goes before the game because
    // it works on the game's scene.
    void Quit() {
        game->Scene().SendApplicationQuit();
        runner.reset();
        game.reset();
    }
    PlayStatistics& Statistics() { return *game->Objects().Statistics; }
    const StatisticsRecord& Record() { return Statistics().Record(); }
    Generator& Bakery() { return game->Shop(GeneratorType::Bakery); }
    // Slot 0 is the newest copy and slot 1 the one before it. A first session leaves slot 0 alone;
    // the second leaves both.
    std::string PathOf(int slot) const {
        return folder / ("statistics_" + std::to_string(slot) + ".dat");
    }

    engine::FakeClock clock{engine::Clock::UnixEpochTicks + 55LL * 365 * 86400 * 10'000'000};
    engine::MemoryLog log;
    engine::TemporaryFolder folder;
    engine::PosixFileSystem posix;
    engine::Files files{posix, folder.Path()};
    // Declared after the clock, log and files it points to, so it is destroyed before them even
    // when a test ends without Quit.
    std::unique_ptr<GameScene> game;
    std::unique_ptr<engine::HeadlessRunner> runner;
};

TEST_F(PlayStatisticsTest, CountsWhatThePlayerDidThisRunAndAllTimeAcrossRestarts) {
    Open();
    EXPECT_TRUE(Statistics().StartedAfresh());
    EXPECT_TRUE(log.Contains("No statistics file yet: the figures start afresh"));
    const std::int64_t firstPlay = Record().firstPlayTicks;
    // The first play dates from before the two frames of 0.1 s that Open runs, so it lies 0.2 s
    // behind the clock.
    EXPECT_EQ(firstPlay, clock.NowTicks() - 2 * engine::Clock::TicksPerSecond / 10);

    game->Economy().Currency().SetValue(BigFloat(1.0f, 6));
    Bakery().Buy(10);
    Bakery().Launch(clock.NowTicks());
    // The bakery has no manager, so one Launch pays one cycle however long the wait: cyclesPaid
    // stays at 1 after 10 s.
    runner->RunSeconds(10.0, 0.1f);  // one manual cycle
    game->Economy().BulleManager().ClickOnBulle(0);
    game->Objects().RewardedAds->OnAdReward.Invoke(RewardedAdType::Times5);
    runner->RunFrames(1, 0.1f);
    {
        // The reference is kept to this block because Quit destroys the record it points into.
        const StatisticsRecord& r = Record();
        EXPECT_EQ(r.run.shops[0].unitsBought, 10);
        EXPECT_EQ(r.run.shops[0].cyclesPaid, 1);
        EXPECT_EQ(r.run.shops[1].unitsBought, 0);
        EXPECT_EQ(r.run.bubblesTapped, 1);
        EXPECT_EQ(r.run.videosWatched, 1);
        // 0.2 s from Open, 10 s of waiting and one frame of 0.1 s. The tolerance is half a frame,
        // so a frame missed or counted twice fails.
        EXPECT_NEAR(r.run.secondsPlayed, 10.3, 0.05);
        EXPECT_TRUE(SameBits(r.run.moneyEarned, game->Economy().Currency().CurrentRun()));
        EXPECT_GT(ToDouble(r.run.moneyEarned), 0.0);
        // While its cycle ran, the bakery's eleven units made the best income.
        EXPECT_TRUE(SameBits(r.run.bestIncomePerSecond, Bakery().GetProductionPerSeconds()));
    }
    Quit();
    EXPECT_TRUE(posix.Exists(PathOf(0)));

    // A day later the figures are still there; a reset ends the run.
    clock.AdvanceSeconds(86400.0);
    // The clock moved on while no game was open, so the day shows in the dates but must not show
    // in the time played.
    Open();
    EXPECT_FALSE(Statistics().StartedAfresh());
    EXPECT_EQ(Record().firstPlayTicks, firstPlay);
    EXPECT_EQ(Record().allTime.shops[0].unitsBought, 10);
    // Copied, since the record changes with the reset below.
    const BigFloat earnedBefore = Record().allTime.moneyEarned;
    Currency& currency = game->Economy().Currency();
    // Sets the run's earnings high enough for the reset to give some reputation; the assertion
    // below makes sure that it did.
    currency.SetCurrentRun(BigFloat(4.0f, 12));
    game->Objects().ReputationScreen->ResetGame();
    runner->RunFrames(1, 0.1f);
    const BigFloat reputation = game->Economy().Reputation().GetCurrentReputation();
    ASSERT_GT(ToDouble(reputation), 0.0);
    {
        const StatisticsRecord& r = Record();
        EXPECT_EQ(r.resets, 1);
        EXPECT_TRUE(SameBits(r.reputationGained, reputation));
        EXPECT_EQ(r.runStartTicks, clock.NowTicks());  // the frame that saw the reset
        EXPECT_EQ(r.run.shops[0].unitsBought, 0);      // the unit a new run gives is no purchase
        EXPECT_EQ(r.run.bubblesTapped, 0);
        EXPECT_EQ(r.allTime.shops[0].unitsBought, 10);
        EXPECT_EQ(r.allTime.bubblesTapped, 1);
        // All-time money is the previous runs plus the current one. The reset has just moved the
        // run into the previous runs and the bakery stands idle, so these alone must match to the
        // bit.
        EXPECT_TRUE(SameBits(r.allTime.moneyEarned, currency.PreviousRuns()));
        EXPECT_GE(ToDouble(r.allTime.moneyEarned), ToDouble(earnedBefore));
        EXPECT_NEAR(r.allTime.secondsPlayed, 10.3 + 0.3, 0.05);  // the day away is no play
    }
    Quit();
    Open();
    // The reset was saved too: the new run's zero comes back from the file, not the 10 units of
    // the run before.
    EXPECT_EQ(Record().resets, 1);
    EXPECT_EQ(Record().run.shops[0].unitsBought, 0);
}

// The main menu's Statistics entry opens the window, which shows the
// figures as they are and follows them while it is open.
TEST_F(PlayStatisticsTest, TheScreenShowsTheFiguresAsTheyChange) {
    Open();
    game->Economy().Currency().SetValue(BigFloat(1.0f, 6));
    Bakery().Buy(10);
    const GameInterface& ui = *game->Scene().FindService<GameInterface>();
    // The buttons' events are invoked directly, with no tap on the screen. The main menu comes
    // first, as the Statistics entry belongs to it.
    ui.Hud.menuButton->GetComponent<engine::Button>()->OnClick().Invoke();
    ui.Hud.statisticsButton->OnClick().Invoke();
    runner->RunFrames(1, 0.1f);
    engine::GameObject* window = game->Scene().Find("StatisticsMenu");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->ActiveInHierarchy());
    EXPECT_FALSE(ui.Hud.mainMenu->ActiveSelf());
    // Looks for the column inside the row found, as the column names repeat from row to row. A
    // missing cell gives a text that matches no figure, so the comparison fails instead of
    // following a null pointer.
    auto figure = [&](const char* row, const char* column) {
        engine::GameObject* found = testing::FindUnder(*window, row);
        EXPECT_NE(found, nullptr) << row;
        engine::GameObject* cell = found ? testing::FindUnder(*found, column) : nullptr;
        return cell ? cell->GetComponent<engine::Label>()->Text() : std::string("(none)");
    };
    EXPECT_EQ(figure("Bakery Units bought", "Run"), "10");
    EXPECT_EQ(figure("Bakery Units bought", "All Time"), "10");
    EXPECT_EQ(figure("Cheese Shop Units bought", "Run"), "0");
    EXPECT_EQ(figure("Resets", "Run"), "");
    EXPECT_EQ(figure("Resets", "All Time"), "0");
    // The window stays open from here on, so the new figures can only appear if it refreshes
    // itself.
    Bakery().Buy(5);
    game->Economy().BulleManager().ClickOnBulle(0);
    runner->RunFrames(1, 0.1f);
    EXPECT_EQ(figure("Bakery Units bought", "All Time"), "15");
    EXPECT_EQ(figure("Bubbles tapped", "Run"), "1");
    // With the 0.4 s of frames before it the total is 61.4 s, shown in whole seconds as 1m 1s.
    runner->RunSeconds(61.0, 0.5f);
    EXPECT_EQ(figure("Time played", "All Time"), "1m 1s");
}

// The statistics file is damaged, gone or foreign in turn; the game loads
// its save as ever, and the figures come from the newest whole copy or
// start afresh, which the log says.
TEST_F(PlayStatisticsTest, ADamagedOrMissingFileStartsAfreshWithoutStoppingTheGame) {
    auto overwrite = [](const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    };
    // Opened for reading as well as writing, which keeps the contents: one byte inside changes and
    // the length stays, so the file still looks whole from outside. overwrite, by contrast,
    // replaces everything.
    auto damage = [](const std::string& path) {
        std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
        file.seekp(100);
        file.put('\x5A');
    };
    const std::string newest = PathOf(0);
    const std::string older = PathOf(1);
    struct Case {
        const char* name;
        std::function<void()> spoil;
        std::int64_t unitsBought;  // -1: afresh
        const char* logged;
    };
    // Each case pairs a way to spoil the files with the units expected afterwards and a line the
    // log must hold. Only the first leaves a whole copy, the older one, so it expects 10 units and
    // loses the 5 bought in the second session.
    const Case cases[] = {
        {"the newest copy damaged", [&] { damage(newest); }, 10,
         "Statistics read from the older copy"},
        {"both copies damaged",
         [&] {
             damage(newest);
             damage(older);
         },
         -1, "No statistics file could be read: the figures start afresh"},
        {"text in place of the newest, none older",
         [&] {
             overwrite(newest, "best income: a lot\n");
             std::filesystem::remove(older);
         },
         -1, "statistics_0.dat: not a statistics file"},
        {"both gone",
         [&] {
             std::filesystem::remove(newest);
             std::filesystem::remove(older);
         },
         -1, "No statistics file yet: the figures start afresh"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the whole folder, the game's save included, so that each case starts a new game.
        // No session is open here, as each case ends with Quit.
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            std::filesystem::remove_all(entry.path());
        }
        // Two sessions: the older copy has 10 units bought, the newer 15.
        Open();
        game->Economy().Currency().SetValue(BigFloat(1.0f, 9));
        Bakery().Buy(10);
        runner->RunFrames(1, 0.1f);
        Quit();
        Open();
        Bakery().Buy(5);
        runner->RunFrames(1, 0.1f);
        Quit();
        // Without a second copy, the cases that damage or remove the older one would not test what
        // they name.
        ASSERT_TRUE(posix.Exists(PathOf(1)));

        c.spoil();
        Open();
        // The one unit a new game gives, plus 10 and 5 bought. It holds in all cases, as the save
        // does not depend on the statistics file.
        EXPECT_EQ(Bakery().Owned(), 16) << "the save did not load";
        EXPECT_TRUE(log.Contains(c.logged));
        if (c.unitsBought < 0) {
            EXPECT_TRUE(Statistics().StartedAfresh());
            // Zero although the bakery owns 16: purchases are not worked out again from the units
            // owned.
            EXPECT_EQ(Record().allTime.shops[0].unitsBought, 0);
            // The money earned is the save's own figure.
            EXPECT_TRUE(SameBits(Record().allTime.moneyEarned,
                                 game->Economy().Currency().PreviousRuns() +
                                     game->Economy().Currency().CurrentRun()));
        } else {
            EXPECT_FALSE(Statistics().StartedAfresh());
            EXPECT_EQ(Record().allTime.shops[0].unitsBought, c.unitsBought);
        }
        // And the next save writes a whole file again.
        Quit();
        // Whatever was spoiled, the Quit before this has written a readable file, so even the
        // cases that started afresh now find their figures.
        Open();
        EXPECT_FALSE(Statistics().StartedAfresh());
        Quit();
    }
}

}  // namespace
}  // namespace rue
