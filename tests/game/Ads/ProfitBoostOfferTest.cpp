/*
 * Plays whole launches of the game on one simulated device to check the profit boost that a video
 * starts: its length and cap, its survival across a restart, and its behaviour when the saved file
 * is bad. The Device keeps the data folder and the clock, and each Launch builds the game on top
 * of them, so an absence is a quit, a jump of the clock and a new Launch. WatchBoostVideo requires
 * an offer that is Ready, which is why the tests first run a few seconds for the ads to start and
 * load. The texts are checked last, without a scene.
 */
#include "game/Ads/ProfitBoostOffer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <string>

#include "engine/Ads/SimulatedAdsProvider.h"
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
#include "game/DataAssets/Currency.h"
#include "game/DataAssets/ProfitBoost.h"
#include "game/Generators/Generator.h"
#include "game/SaveSystem/BoostFile.h"
#include "game/SaveSystem/SaveSystem.h"
#include "game/Scenes/GameScene.h"
#include "game/Scenes/SessionSettings.h"
#include "game/UI/ProfitBoostUI.h"
#include "game/UI/WelcomeBack.h"
#include "tests/game/Ads/DeviceLaunch.h"
#include "tests/game/Generators/ShopFixture.h"
#include "tests/tools/Simulation/ShippedGameContent.h"

namespace rue {
namespace {

using testing::Device;
using testing::Launch;

constexpr double Hour = 3600.0;

TEST(ProfitBoostOfferTest, AVideoRunsTheBoostAndARelaunchPaysTheAbsenceBoostedWhileItRan) {
    Device device;
    // These are copied out of the first launch, which is gone by the time the expected balance is
    // worked out.
    std::int64_t end = 0;
    BigFloat moneyAtQuit;
    std::int64_t lastUpdate = 0;
    BigFloat production;
    double cycle = 0.0;
    {
        Launch first(device);
        Generator& bakery = first.game.Shop(GeneratorType::Bakery);
        bakery.SetIsAuto();  // a manager, so the shop earns while the game is closed
        first.Seconds(3.0);  // the ads start and a video loads
        EXPECT_FALSE(first.Find("Boost Bar").ActiveSelf());
        // Both are taken before the video, as the unboosted rate and balance to compare with.
        const BigFloat perSecond = bakery.GetProductionPerSeconds();
        const BigFloat moneyBefore = first.game.Economy().Currency().Value();

        first.WatchBoostVideo();
        const std::int64_t now = device.clock.NowTicks();
        // The second of tolerance covers the frame that runs after the video is closed.
        EXPECT_NEAR(first.Boost().SecondsLeftAt(now), 2.0 * Hour, 1.0);
        EXPECT_TRUE(bakery.IsBoosted());
        EXPECT_TRUE(testing::AmountIs(bakery.GetProductionPerSeconds(), 2.0 * ToDouble(perSecond)));
        // The video paid the boost, not a bubble's reward: the money grew only
        // by what the bakery made in those seconds.
        EXPECT_LT(ToDouble(first.game.Economy().Currency().Value() - moneyBefore),
                  2.0 * 3.0 * ToDouble(perSecond));
        first.Seconds(2.0);
        EXPECT_TRUE(first.Find("Boost Bar").ActiveSelf());
        const engine::Label* left = first.Find("Boost Time Left").GetComponent<engine::Label>();
        // Leaves the last digit of the seconds open: a few frames after the start the label may
        // read 57 or 58, but it must begin with a 5.
        EXPECT_EQ(left->Text().rfind("x2 profits\n1h 59m 5", 0), 0u) << left->Text();
        EXPECT_TRUE(device.files.Exists(device.files.PathOf("boost_0.dat")));
        EXPECT_FALSE(first.Offer().WritePending());

        end = first.Boost().EndTicks();
        first.game.Scene().SendApplicationQuit();
        // Read after the quit, so the balance and the shop's last update are those the first
        // launch ended with.
        moneyAtQuit = first.game.Economy().Currency().Value();
        lastUpdate = bakery.LastUpdate();
        // The shop is still boosted here and its production per cycle is doubled, so half of it is
        // the usual amount: 4 boosted means 2 usual.
        production = bakery.GetCurrentProduction() / BigFloat(2.0f);
        cycle = static_cast<double>(static_cast<float>(bakery.CycleSeconds()));
    }

    // The boost ends about two hours into these five, so the absence has a boosted stretch and an
    // unboosted one.
    device.clock.AdvanceSeconds(5.0 * Hour);
    Launch second(device);
    // The end is restored as a fixed moment; time spent away counts against the boost and doesn't
    // prolong it.
    EXPECT_EQ(second.Boost().EndTicks(), end);
    EXPECT_FALSE(second.Boost().IsActiveAt(device.clock.NowTicks()));
    second.Seconds(0.25);  // the welcome-back summary measures the catch-up
    const std::int64_t back = device.clock.NowTicks();
    // Counts whole cycles since the shop's last update. An unfinished cycle pays nothing, so 7 s
    // with a 3 s cycle make 2.
    const auto cyclesTo = [&](std::int64_t when) {
        return std::floor(engine::Clock::SecondsBetween(lastUpdate, when) / cycle);
    };
    const double boosted = cyclesTo(end);
    // A cycle still running when the boost ends falls into this group. With 10 cycles complete by
    // the end of the boost and 25 by the return, 15 are usual and the absence pays 2 * 10 + 15 =
    // 35 times the usual production.
    const double usual = cyclesTo(back) - boosted;
    // If either stretch had no cycle, the sum below could come out right without testing both
    // rates.
    ASSERT_GT(boosted, 0.0);
    ASSERT_GT(usual, 0.0);
    const double expected = ToDouble(moneyAtQuit) + ToDouble(production) * (2.0 * boosted + usual);
    // The tolerance is relative, one part in ten thousand, because the amounts are rounded
    // floating-point values.
    EXPECT_NEAR(ToDouble(second.game.Economy().Currency().Value()), expected, expected * 1e-4);
    EXPECT_FALSE(second.Find("Boost Bar").ActiveSelf());
}

TEST(ProfitBoostOfferTest, ADamagedOrMissingFileStartsNoBoostSaysSoAndNeverStopsTheLoad) {
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> damage;
        const char* logged;
    };
    // Each row trips a different check: the checksum, the length, or the file's existence.
    const Case cases[] = {
        {"a flipped byte",
         [](const std::string& path) {
             // Opening for both reading and writing keeps the existing contents. Only the byte at
             // offset 9 is overwritten, so the length stays right and the checksum is what fails.
             std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
             file.seekp(9);
             file.put('\x7f');
         },
         "boost_0.dat cannot be read: its checksum does not match its bytes"},
        {"cut short",
         [](const std::string& path) { std::ofstream(path, std::ios::binary) << "RMpb"; },
         "boost_0.dat cannot be read: it is 4 bytes long, not 20"},
        {"gone", [](const std::string& path) { std::remove(path.c_str()); },
         "No profit boost file could be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Device device;
        {
            // Has to be over before the file is damaged, or its quit would write a good file
            // again.
            Launch first(device);
            first.Seconds(3.0);
            first.WatchBoostVideo();
            first.game.Scene().SendApplicationQuit();
        }
        c.damage(device.files.PathOf("boost_0.dat"));
        // Only a minute of a two-hour boost, so an intact file would still give an active one.
        // That it is inactive below is due to the damage.
        device.clock.AdvanceSeconds(60.0);
        Launch second(device);
        EXPECT_FALSE(second.Boost().IsActiveAt(device.clock.NowTicks()));
        EXPECT_TRUE(second.LogSays(c.logged));
        // The general message is expected in all three cases, after the specific one where there
        // is such a message.
        EXPECT_TRUE(second.LogSays("No profit boost file could be read"));
        EXPECT_EQ(second.game.Objects().Saves->LoadedSlot(), 0);  // the game itself loaded
        second.Seconds(0.1);
        EXPECT_FALSE(second.game.Shop(GeneratorType::Bakery).IsBoosted());
    }
}

TEST(ProfitBoostOfferTest, TheRowPlaysAVideoOnlyWhenOneIsReadyAndTheBoostHasRoom) {
    Device device;
    {
        // With no load ever filled, ten seconds cover the start of the ads and leave the offer
        // without a video.
        Launch noFill(device, 0.0f);
        noFill.Seconds(10.0);
        const auto* row = noFill.Find("Boost Button").GetComponent<engine::Button>();
        EXPECT_EQ(noFill.Offer().GetState(), ProfitBoostOffer::State::NoVideo);
        EXPECT_FALSE(row->Interactable());
        // The handler has to refuse by itself; greying out the button is not the only guard.
        EXPECT_FALSE(noFill.Offer().ClickOnBoost());
        EXPECT_FALSE(noFill.Ads().IsVideoShowing());
        EXPECT_EQ(noFill.Find("Boost Status").GetComponent<engine::Label>()->Text(),
                  "No video ready yet");
    }
    Launch street(device);
    street.Seconds(3.0);
    const auto* row = street.Find("Boost Button").GetComponent<engine::Button>();
    EXPECT_TRUE(row->Interactable());
    // Six videos of two hours add up to the twelve-hour cap.
    for (int video = 0; video < 6; ++video) {
        street.WatchBoostVideo();
        street.Seconds(3.0);  // the next video loads
    }
    const std::int64_t now = street.clock.NowTicks();
    // A round takes 2.5 + 0.1 + 3 = 5.6 s while the boost is already running, so about 31 s have
    // been used up since the first video paid. The check accepts from 40 s below the cap up to the
    // cap itself.
    EXPECT_NEAR(street.Boost().SecondsLeftAt(now), 12.0 * Hour - 20.0, 20.0);
    // Less than a minute below the cap: no more video is offered, until a
    // minute's room has opened again; a video then tops it up to the cap.
    EXPECT_EQ(street.Offer().GetState(), ProfitBoostOffer::State::Full);
    EXPECT_FALSE(row->Interactable());
    // Brings the gap below the cap to about 91 s, more than the minute that is needed for a new
    // offer.
    street.Seconds(60.0);
    street.WatchBoostVideo();
    // The video adds only what there is room for: the result is twelve hours, not almost fourteen.
    EXPECT_NEAR(street.Boost().SecondsLeftAt(street.clock.NowTicks()), 12.0 * Hour, 1.0);
    EXPECT_EQ(street.Offer().GetState(), ProfitBoostOffer::State::Full);
}

TEST(ProfitBoostUITest, TextsSayHowLongIsLeftAndWhatAVideoWouldDo) {
    // The arguments are the factor, the seconds one video adds and the most seconds that can be
    // left.
    const ProfitBoost boost(2.0f, 2.0 * Hour, 12.0 * Hour);
    EXPECT_EQ(ProfitBoostUI::RowCaption(boost), "x2 profits for 2 hours");
    // A fractional factor keeps its decimals while 2.0 is written as x2, and a single hour takes
    // the singular.
    EXPECT_EQ(ProfitBoostUI::RowCaption(ProfitBoost(1.5f, Hour, 2.0 * Hour)),
              "x1.5 profits for 1 hour");
    struct Case {
        double seconds;
        const char* text;
    };
    // Seconds are rounded up before they are split, so 0.2 gives 1s and 3599.5 becomes 3600, a
    // full hour. Minutes and seconds get two digits only when a larger unit stands before them.
    for (const Case& c :
         {Case{0.2, "1s"}, Case{59.0, "59s"}, Case{60.0, "1m 00s"}, Case{3599.5, "1h 00m 00s"},
          Case{7199.0, "1h 59m 59s"}, Case{43200.0, "12h 00m 00s"}}) {
        EXPECT_EQ(ProfitBoostUI::TimeLeftText(c.seconds), c.text) << c.seconds;
    }
    using State = ProfitBoostOffer::State;
    EXPECT_EQ(ProfitBoostUI::StatusText(State::Ready, 0.0, boost), "Watch a video to start it");
    EXPECT_EQ(ProfitBoostUI::StatusText(State::Ready, 3600.0, boost),
              "1h 00m 00s left; a video adds 2 hours");
    // Eleven hours plus two would pass the cap of twelve, so the text promises to fill the boost
    // up and not to add two hours, as it does with one hour left.
    EXPECT_EQ(ProfitBoostUI::StatusText(State::Ready, 11.0 * Hour, boost),
              "11h 00m 00s left; a video fills it to 12 hours");
    EXPECT_EQ(ProfitBoostUI::StatusText(State::NoVideo, 0.0, boost), "No video ready yet");
    EXPECT_EQ(ProfitBoostUI::StatusText(State::NoVideo, 60.0, boost),
              "1m 00s left; no video ready yet");
    // Once the boost is full, the cap is named as the reason and no video is mentioned.
    EXPECT_EQ(ProfitBoostUI::StatusText(State::Full, 12.0 * Hour, boost),
              "12h 00m 00s left: 12 hours at most");
}

}  // namespace
}  // namespace rue
