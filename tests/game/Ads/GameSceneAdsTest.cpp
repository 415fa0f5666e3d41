/*
 * Builds the complete shipped game without a display and checks that bubbles and rewarded videos
 * work inside it, both with and without an ads network. Street chooses the services before the
 * scene is built, starts a new game and then moves time in frames of 0.1 s. Expected payouts are
 * computed from the street's own production rate and the content's bonus seconds, not written as
 * fixed amounts, so they follow the shipped content when it changes.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Ads/SimulatedAdsProvider.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Scene/HeadlessRunner.h"
#include "engine/UI/Label.h"
#include "game/Ads/AdsSettings.h"
#include "game/Ads/MediationInitializer.h"
#include "game/Ads/RewardedAdManager.h"
#include "game/Ads/StandInCarrier.h"
#include "game/Characters/Bulle.h"
#include "game/Characters/Pedestrian.h"
#include "game/DataAssets/BulleManager.h"
#include "game/DataAssets/Currency.h"
#include "game/Generators/GeneratorsManager.h"
#include "game/Scenes/GameScene.h"
#include "game/Scenes/SessionSettings.h"
#include "game/UI/BonusDisplay.h"
#include "tests/game/Generators/ShopFixture.h"
#include "tests/tools/Simulation/ShippedGameContent.h"

namespace rue {
namespace {

// With one second to start and one to load, a video is ready about two seconds after the ads
// start, which is what the waits in the tests allow for. Network values not set here keep their
// defaults.
AdsSettings TestAds() {
    AdsSettings ads{"5c0ffee42", "r3w4rd3d0000unit", {}};
    ads.Network.initLatency = 1.0f;
    ads.Network.loadLatency = 1.0f;
    ads.Network.videoSeconds = 2.0f;
    return ads;
}

// The game scene with or without the ads settings as a service, run headless;
// by default with the developer commands, whose stand-in carrier takes a
// bubble on demand.
struct Street {
    explicit Street(bool withAds, bool developer = true)
        : game(ShippedGameContent(), clock, 3, &log, [withAds, developer](engine::Scene& scene) {
              // The presence of this service is what decides whether the scene gets an ads network
              // and a mediation object; the parameterised test checks both ways.
              if (withAds) {
                  scene.AddService<AdsSettings>(TestAds());
              }
              UseSession(scene, SessionSettings{nullptr, developer});
          }) {
        StartNewGame(game);
    }
    void Seconds(double seconds) { runner.RunSeconds(seconds, 0.1f); }

    // Fifty-five years of 365 days after the Unix epoch, at 10,000,000 ticks a second. The LL
    // makes the whole product 64-bit: the seconds alone, 1,734,480,000, still fit an int, but the
    // ticks do not.
    engine::FakeClock clock{engine::Clock::UnixEpochTicks + 55 * 365LL * 86400 * 10'000'000};
    engine::MemoryLog log;
    // Has to follow the clock and the log, which it is given while being built, and to precede the
    // runner, which takes its scene.
    GameScene game;
    engine::HeadlessRunner runner{game.Scene(), clock};
};

// The parameter says whether the street has ads.
class GameSceneAdsTest : public ::testing::TestWithParam<bool> {};

TEST_P(GameSceneAdsTest, TheBubbleIsWiredIntoTheStreet) {
    Street street(GetParam());
    GameScene& game = street.game;
    BulleManager& bulles = game.Economy().BulleManager();
    // The session's load restarted the wait for the first bubble.
    EXPECT_EQ(bulles.LastSpawnTime(), street.clock.NowTicks());
    street.Seconds(0.1);
    // Building the street and running its first frame must log nothing above the Info level, with
    // or without ads.
    for (const auto& line : street.log.Lines()) {
        EXPECT_EQ(line.level, engine::Log::Level::Info) << line.text;
    }
    GameSceneObjects& objects = game.Objects();
    EXPECT_EQ(bulles.GetGeneratorsManager(), &game.Generators());
    ASSERT_TRUE(objects.BonusPopup);
    EXPECT_EQ(bulles.Display(), objects.BonusPopup.Get());
    ASSERT_TRUE(objects.BubbleCarrier);
    EXPECT_EQ(static_cast<bool>(objects.AdsNetwork), GetParam());
    EXPECT_EQ(static_cast<bool>(objects.Mediation), GetParam());
    EXPECT_EQ(bulles.AdManager(), objects.RewardedAds.Get());

    // The bubble pays the content's seconds of the street's production times
    // the badge's factor, once the content's delay has passed.
    const BigFloat perSecond = game.Generators().GetCurrentGlobalProductionPerSecond();
    const double bonusSeconds = bulles.BaseBonusInSeconds();
    // The extra second carries the run safely past the moment the bubble becomes due.
    street.Seconds(bulles.DelayBetweenSpawn() + 1.0);
    // Whoever has it: a pedestrian leaving a shop may have taken it first.
    StandInCarrier& carrier = *objects.BubbleCarrier;
    Bulle* carried = carrier.Offer() ? carrier.GetBulle() : nullptr;
    if (carried == nullptr) {
        // CurrentBulle may be null or some other carrier, and the cast gives null in both cases,
        // so the assertion below also catches a bubble that never came.
        const auto* pedestrian = dynamic_cast<const Pedestrian*>(bulles.CurrentBulle());
        ASSERT_NE(pedestrian, nullptr);
        carried = pedestrian->GetBulle();
    }
    Bulle& bulle = *carried;
    EXPECT_TRUE(bulle.IsVisible());
    // Badge 2 stands for a factor of 3 and is paid on the click itself, without a video. At 2 per
    // second and 30 bonus seconds that would be 2 * 30 * 3 = 180. The check covers the whole
    // balance, so it also requires that the new game has earned nothing else by now.
    bulle.Display(2);
    bulle.OnClick();
    EXPECT_TRUE(testing::AmountIs(game.Economy().Currency().Value(),
                                  ToDouble(perSecond) * bonusSeconds * 3.0));
    EXPECT_EQ(objects.BonusPopup->GetLabel()->Text().rfind("+ ", 0), 0u);
}

TEST(GameSceneWithAdsTest, TheSessionStartsTheAdsAndAVideoPaysItsFactor) {
    Street street(true);
    GameSceneObjects& objects = street.game.Objects();
    // Building the scene and starting a new game must not contact the network; that is left to the
    // first frame.
    EXPECT_EQ(objects.AdsNetwork->InitRequests(), 0);
    street.Seconds(0.1);  // the session starts the ads on its first frame
    EXPECT_EQ(objects.AdsNetwork->InitRequests(), 1);
    EXPECT_TRUE(objects.Mediation->IsInitPending());
    // Covers one second of starting and one of loading, with half a second to spare for the frames
    // in between.
    street.Seconds(2.5);
    ASSERT_TRUE(objects.RewardedAds->IsRewardedAdReady());
    EXPECT_EQ(objects.AdsNetwork->TestSuiteLaunches(), 1);

    const Currency& money = street.game.Economy().Currency();
    const double before = ToDouble(money.Value());
    const double perSecond =
        ToDouble(street.game.Generators().GetCurrentGlobalProductionPerSecond());
    const double bonusSeconds = street.game.Economy().BulleManager().BaseBonusInSeconds();
    // Unlike badge 2 above, badge 4 goes through a video, so the click shows the video and leaves
    // the balance as it was.
    street.game.Economy().BulleManager().ClickOnBulle(4);
    EXPECT_TRUE(objects.AdsNetwork->IsVideoShowing());
    EXPECT_EQ(ToDouble(money.Value()), before);
    // Runs past the two-second video before closing it, since the reward is for a video seen to
    // its end. The frame after the closing lets the payment arrive.
    street.Seconds(2.5);
    objects.AdsNetwork->CloseVideo();
    street.Seconds(0.1);
    // Ten times the bubble's seconds of production, beside what the bakery
    // earned meanwhile.
    EXPECT_GE(ToDouble(money.Value()) - before, 10.0 * bonusSeconds * perSecond * 0.99999);
}

TEST(GameSceneBubbleCarrierTest, OnlyDevelopersSeeTheStandInAndPedestriansCarryThePlayersBubbles) {
    for (const bool developer : {false, true}) {
        SCOPED_TRACE(developer ? "developer" : "player");
        Street street(false, developer);
        GameScene& game = street.game;
        EXPECT_EQ(static_cast<bool>(game.Objects().BubbleCarrier), developer);
        EXPECT_EQ(game.Scene().Find("Stand-in Carrier") != nullptr, developer);
        EXPECT_EQ(game.Scene().Find("Bubble Command") != nullptr, developer);
        if (developer) {
            continue;
        }
        // The player's bubbles come all the same, on someone walking by.
        BulleManager& bulles = game.Economy().BulleManager();
        // Who walks by and when is left to the simulation, so this polls once a second for up to
        // 240 seconds and stops at the first bubble. If none comes, the cast below yields null and
        // the test fails.
        for (int second = 0; second < 240 && bulles.CurrentBulle() == nullptr; ++second) {
            street.Seconds(1.0);
        }
        EXPECT_NE(dynamic_cast<const Pedestrian*>(bulles.CurrentBulle()), nullptr);
    }
}

// Bool() runs the suite with false and with true, and the lambda gives the runs readable names,
// ending in /WithoutAds and /WithAds in place of an index.
INSTANTIATE_TEST_SUITE_P(WithAndWithoutAds, GameSceneAdsTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "WithAds" : "WithoutAds";
                         });

TEST(BulleManagerAttachTest, AnUnattachedManagerRefusesToPace) {
    Currency currency;
    // Built without the clock and the random source that BubbleFixture.h passes, so there is
    // nothing to measure a wait with, and both calls have to throw instead of returning a made-up
    // answer.
    BulleManager bulles(30.0f, 30.0f, currency);
    EXPECT_THROW(bulles.IsBulleReady(), std::logic_error);
    EXPECT_THROW(bulles.InitTimer(), std::logic_error);
}

}  // namespace
}  // namespace rue
