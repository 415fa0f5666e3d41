/*
 * Exercises the bubble rewards from offer to payout on a clock the tests move by hand. A carrier
 * asks the manager for an offer; a yes draws a multiplier index and takes the single slot, and a
 * tap frees the slot, pushes the next offer back and pays the factor times thirty seconds of
 * production. The two highest indexes go through a rewarded video when one can be shown, and
 * otherwise pay directly. The tests share the fixture's manager, economy, ad manager and popup, so
 * the order of waiting, offering and tapping decides each result.
 */
#include "game/DataAssets/BulleManager.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/Scene/GameObject.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Label.h"
#include "game/Characters/Bulle.h"
#include "tests/game/Ads/BubbleFixture.h"
#include "tests/support/FindUnder.h"

namespace rue {
namespace {

using testing::AmountIs;
using testing::BubbleTest;

// Smallest step of the clock. Added after a wait of exactly the delay, it separates "at the limit"
// from "past the limit".
constexpr std::int64_t kTick = 1;

// How often each multiplier index is drawn over `draws` offers, each made
// once the delay has passed.
std::array<int, 5> Draws(BulleManager& bulles, StandInCarrier& carrier, int draws,
                         engine::FakeClock& clock) {
    // An offer occupies the slot until it is released, so each round has three steps: let the
    // delay pass, ask, release. Skipping either the wait or the release would make the next
    // round's ask fail.
    std::array<int, 5> counts{};
    for (int i = 0; i < draws; ++i) {
        // One second more than the 30 s delay, because a wait of exactly the delay is still
        // refused.
        clock.AdvanceSeconds(31.0);
        int index = -1;
        EXPECT_TRUE(bulles.CanDisplayBulle(&carrier, index));
        EXPECT_GE(index, 0);
        EXPECT_LT(index, 5);
        // The expectations above do not stop the loop, so a bad index must be kept from writing
        // outside the array.
        if (index >= 0 && index < 5) {
            ++counts[static_cast<std::size_t>(index)];
        }
        bulles.DeleteCurrentPedestrian();
    }
    return counts;
}

TEST_F(BubbleTest, WithoutAVideoOnlyTheFirstThreeFactorsAreDrawnEquallyOften) {
    StandInCarrier& carrier = Carrier();
    // No video has been made ready in this test, which is what limits the draw to indexes 0 to 2.
    const auto counts = Draws(bulles, carrier, 6000, clock);
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        EXPECT_GT(counts[index], 1850);  // 2000 expected; 4 standard deviations either way
        EXPECT_LT(counts[index], 2150);
    }
    // Exact, with no tolerance: a single video factor drawn without a video would be an error, not
    // bad luck.
    EXPECT_EQ(counts[3] + counts[4], 0);
}

TEST_F(BubbleTest, WithAVideoReadyAllFiveFactorsAreDrawnEquallyOften) {
    VideoReady();
    StandInCarrier& carrier = Carrier();
    const auto counts = Draws(bulles, carrier, 10000, clock);
    for (int index = 0; index < 5; ++index) {
        SCOPED_TRACE(index);
        // The standard deviation is sqrt(10000 x 0.2 x 0.8) = 40, so the margin of 160 is again
        // four of them.
        EXPECT_GT(counts[index], 1840);  // 2000 expected
        EXPECT_LT(counts[index], 2160);
    }
}

TEST_F(BubbleTest, NoBubbleIsOfferedBeforeTheDelayHasPassed) {
    StandInCarrier& carrier = Carrier();
    // Starts at a value no draw can give, so the 0 expected below shows that a refused call still
    // writes the index.
    int index = 7;
    bulles.InitTimer();
    Wait(30.0);  // exactly the delay: not yet, it must be strictly later
    EXPECT_FALSE(bulles.IsBulleReady());
    EXPECT_FALSE(bulles.CanDisplayBulle(&carrier, index));
    EXPECT_EQ(index, 0);
    clock.AdvanceTicks(kTick);
    EXPECT_TRUE(bulles.IsBulleReady());
}

TEST_F(BubbleTest, ATapHoldsTheNextBubbleBackForTwoMinutes) {
    StandInCarrier& carrier = Carrier();
    Frames(1);
    Wait(31.0);
    ASSERT_TRUE(carrier.Offer());
    const std::int64_t tap = clock.NowTicks();
    carrier.GetBulle()->OnClick();
    EXPECT_FALSE(carrier.GetBulle()->IsVisible());
    EXPECT_EQ(bulles.CurrentBulle(), nullptr);
    // The tap moves the reference point 90 s into the future. With the usual 30 s delay on top,
    // the next bubble is due 120 s after the tap, and one tick later because the comparison is
    // strict.
    EXPECT_EQ(bulles.LastSpawnTime(), tap + 90 * engine::Clock::TicksPerSecond);
    Wait(120.0);
    EXPECT_FALSE(bulles.IsBulleReady());
    clock.AdvanceTicks(kTick);
    EXPECT_TRUE(bulles.IsBulleReady());
}

TEST_F(BubbleTest, ACarrierLeavingWithItsBubbleLetsTheNextComeThirtySecondsLater) {
    StandInCarrier& carrier = Carrier();
    Frames(1);
    Wait(45.0);
    ASSERT_TRUE(carrier.Offer());
    Wait(10.0);
    // Leaving restarts the 30 s from the departure. The 45 s before the offer and the 10 s the
    // bubble was out do not count towards them.
    carrier.Leave();
    Frames(1);
    EXPECT_EQ(bulles.CurrentBulle(), nullptr);
    Wait(30.0 - 0.1);  // the frame above took 0.1 s
    EXPECT_FALSE(bulles.IsBulleReady());
    Wait(0.1);
    clock.AdvanceTicks(kTick);
    EXPECT_TRUE(bulles.IsBulleReady());
}

TEST_F(BubbleTest, AStandInAsksForTheBubbleOnItsOwnEveryFewSeconds) {
    StandInCarrier* carrier = nullptr;
    {
        engine::Scene::BuildScope scope(scene);
        engine::GameObject& object = scene.CreateGameObject("Carrier");
        Bulle& bulle = BuildBulle(object, bulles);
        carrier = &object.AddComponent<StandInCarrier>(&bulle, &bulles, 5.0f);
    }
    Bulle& bulle = *carrier->GetBulle();
    // The carrier asks on its own here, every 5 s, so the test runs time on and never calls Offer.
    Seconds(29.0);  // the first wait is not over
    EXPECT_FALSE(bulle.IsVisible());
    // 35 s in all: the 30 s delay plus at most one 5 s gap between asks.
    Seconds(6.0);  // at most one more ask
    EXPECT_TRUE(bulle.IsVisible());
    EXPECT_EQ(bulles.CurrentBulle(), carrier);
    // Tapped, it asks again and gets the next one two minutes later.
    bulle.OnClick();
    Seconds(119.0);
    EXPECT_FALSE(bulle.IsVisible());
    // 125 s after the tap: the 120 s hold plus at most one gap of 5 s.
    Seconds(6.0);
    EXPECT_TRUE(bulle.IsVisible());
}

TEST_F(BubbleTest, OnlyOneBubbleIsOutAtATime) {
    StandInCarrier& first = Carrier();
    StandInCarrier& second = Carrier();
    Frames(1);
    Wait(31.0);
    ASSERT_TRUE(first.Offer());
    const std::int64_t offered = bulles.LastSpawnTime();
    // Five waits of 60 s are ten times the delay, so the refusals come from the occupied slot and
    // not from the timer.
    for (int i = 0; i < 5; ++i) {
        Wait(60.0);
        EXPECT_FALSE(second.Offer());
        EXPECT_FALSE(second.GetBulle()->IsVisible());
    }
    EXPECT_EQ(bulles.CurrentBulle(), &first);

    // A carrier destroyed any other way empties the slot; the reference
    // point stays where the bubble was offered.
    scene.Destroy(first.GetGameObject());
    Frames(1);
    EXPECT_EQ(bulles.CurrentBulle(), nullptr);
    EXPECT_EQ(bulles.LastSpawnTime(), offered);
    // Succeeds with no further wait, since the reference point is still the first offer, 300 s
    // back.
    EXPECT_TRUE(second.Offer());
}

TEST_F(BubbleTest, ATimesThreeBubbleWithProductionOfTwoPays180) {
    // 3 x 30 s x 2 per second = 180. The amount goes to both the balance and the current run;
    // earlier runs change only at a reset, so they stay at zero.
    bulles.ClickOnBulle(2);
    EXPECT_TRUE(AmountIs(Money().Value(), 180.0));
    EXPECT_TRUE(AmountIs(Money().CurrentRun(), 180.0));
    EXPECT_EQ(Money().PreviousRuns().Value(), 0.0f);
    EXPECT_EQ(PopupText(), "+ 180.00\n");
    EXPECT_EQ(Sounds(), std::vector<std::string>{"reward"});
}

TEST_F(BubbleTest, EachIndexPaysItsFactorOfThirtySecondsOfProduction) {
    const struct {
        int index;
        double paid;
        const char* popup;
    } cases[] = {
        {0, 60.0, "+ 60.00\n"},   {1, 120.0, "+ 120.00\n"}, {2, 180.0, "+ 180.00\n"},
        {3, 300.0, "+ 300.00\n"}, {4, 600.0, "+ 600.00\n"},
    };
    // The factors are 1, 2, 3, 5 and 10, each times 30 s x 2 per second = 60. Giving the reward
    // directly involves no video, so indexes 3 and 4 pay here like the others.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        economy.currency.ResetAll();
        bulles.GiveReward(c.index);
        EXPECT_TRUE(AmountIs(Money().Value(), c.paid));
        EXPECT_EQ(PopupText(), c.popup);
    }
    // The two entry points treat a bad index differently: giving the reward throws, while a tap is
    // ignored.
    EXPECT_THROW(bulles.GiveReward(5), std::out_of_range);
    // Indexes outside the table pay nothing when tapped.
    economy.currency.ResetAll();
    bulles.ClickOnBulle(7);
    EXPECT_EQ(Money().Value().Value(), 0.0f);
}

TEST_F(BubbleTest, LargeRewardsShowTheirUnitOnTheSecondLine) {
    // 1000 units, past both milestones (profit and speed x2): 2000 per second more.
    shops[11]->Init(1000, false, false, clock.NowTicks());
    // 30 x 2002 = 60060, shown as 60.060 with the unit after the line break.
    bulles.GiveReward(0);  // 30 s of 2002
    EXPECT_EQ(PopupText(), "+ 60.060\nthousand");
}

TEST_F(BubbleTest, WithNothingProducedTheRewardIsZeroAndStillShownAndHeard) {
    SetProduction(0);
    bulles.ClickOnBulle(1);
    EXPECT_EQ(Money().Value().Value(), 0.0f);
    EXPECT_EQ(PopupText(), "+ 0.00\n");
    EXPECT_EQ(Sounds(), std::vector<std::string>{"reward"});
}

TEST_F(BubbleTest, ATimesTenBubbleWithAVideoPaysOnlyWhenTheRewardArrives) {
    VideoReady();
    std::vector<double> moneyAtReward;
    // Records the balance at the moment listeners hear of the reward, to fix the order between
    // them and the payment.
    adManager->OnAdReward.AddListener(
        [&](RewardedAdType) { moneyAtReward.push_back(ToDouble(Money().Value())); });
    StandInCarrier& carrier = Carrier();
    Frames(1);
    Wait(31.0);
    ASSERT_TRUE(carrier.Offer());
    // Replaces whichever index was drawn with the x10 one, so the test does not depend on chance.
    carrier.GetBulle()->Display(4);
    carrier.GetBulle()->OnClick();
    EXPECT_EQ(Money().Value().Value(), 0.0f);
    EXPECT_TRUE(provider->IsVideoShowing());
    EXPECT_EQ(adManager->CurrentAdType(), RewardedAdType::Times10);
    EXPECT_TRUE(Sounds().empty());

    // The reward is worked out when it arrives, not when the bubble is tapped: 10 x 30 x 5 = 1500,
    // where the rate at the tap would have given 600.
    SetProduction(5);  // the street earns more while the video plays
    Seconds(2.5);
    provider->CloseVideo();
    Frames(1);
    EXPECT_TRUE(AmountIs(Money().Value(), 10.0 * 30.0 * 5.0));
    EXPECT_EQ(moneyAtReward, std::vector<double>{0.0});  // listeners come first
    EXPECT_EQ(PopupText(), "+ 1.500\nthousand");
    EXPECT_EQ(Sounds(), std::vector<std::string>{"reward"});
}

TEST_F(BubbleTest, ATimesFiveVideoRewardPaysFiveTimes) {
    VideoReady();
    bulles.ClickOnBulle(3);
    EXPECT_EQ(adManager->CurrentAdType(), RewardedAdType::Times5);
    Seconds(2.5);
    // The video is not closed here; the payment has already come after 2.5 s of it.
    EXPECT_TRUE(AmountIs(Money().Value(), 5.0 * 30.0 * 2.0));
}

TEST_F(BubbleTest, ATimesFiveBubbleWithNoVideoReadyAnyMorePaysAtOnce) {
    VideoReady();
    StandInCarrier& carrier = Carrier();
    Frames(1);
    Wait(31.0);
    ASSERT_TRUE(carrier.Offer());
    // Index 3 is fixed while a video is still available, so the bubble on screen promises one that
    // is gone by the time of the tap.
    carrier.GetBulle()->Display(3);
    // The video goes elsewhere before the tap.
    ASSERT_TRUE(adManager->ShowRewardedAd(RewardedAdType::Times10));
    EXPECT_FALSE(adManager->IsRewardedAdReady());
    carrier.GetBulle()->OnClick();
    EXPECT_TRUE(AmountIs(Money().Value(), 5.0 * 30.0 * 2.0));
    // The running video keeps its own type, which shows that the tap paid directly and did not ask
    // for a second one.
    EXPECT_EQ(adManager->CurrentAdType(), RewardedAdType::Times10);
}

TEST_F(BubbleTest, AVideoClosedEarlyOrFailingToDisplayPaysNothing) {
    engine::ads::ProviderSettings network = Network();
    // Only the first show fails, so the second tap below reaches a video that really plays.
    network.displayFailures = 1;
    provider->SetSettings(network);
    VideoReady();
    bulles.ClickOnBulle(4);  // the show fails to display
    Seconds(5.0);
    EXPECT_EQ(Money().Value().Value(), 0.0f);
    EXPECT_TRUE(adManager->IsRewardedAdReady());  // the network kept the video

    bulles.ClickOnBulle(4);
    // Three frames are far short of the 2.5 s after which the other tests see the reward earned.
    Frames(3);
    provider->CloseVideo();  // skipped
    Seconds(5.0);
    EXPECT_EQ(Money().Value().Value(), 0.0f);
    EXPECT_TRUE(Sounds().empty());
    EXPECT_FALSE(bulles.IsBulleReady());  // the 90 s hold runs all the same
}

TEST_F(BubbleTest, WithoutTheAdManagerTheVideoFactorsArePaidAtOnce) {
    VideoReady();
    scene.Destroy(adManager->GetGameObject());
    Frames(1);
    // The tap below must cope with there being no ad manager at all, and falls back to paying 10 x
    // 30 x 2 = 600.
    EXPECT_EQ(RewardedAdManager::Instance(), nullptr);
    bulles.ClickOnBulle(4);
    EXPECT_TRUE(AmountIs(Money().Value(), 600.0));
    // And no video factor is drawn any more.
    StandInCarrier& carrier = Carrier();
    for (int i = 0; i < 50; ++i) {
        // Longer than the 120 s hold left by the tap above, so the first round succeeds too.
        Wait(200.0);
        int index = 0;
        ASSERT_TRUE(bulles.CanDisplayBulle(&carrier, index));
        // If all five factors were still in the draw, fifty rounds without a 3 or 4 would have a
        // chance of 0.6 to the power 50, practically none.
        EXPECT_LT(index, 3);
        bulles.DeleteCurrentPedestrian();
    }
}

TEST_F(BubbleTest, TheParticipantsRegisterWhenCreated) {
    // The test registers nothing itself; building the fixture's objects is enough to fill the
    // manager's three references.
    EXPECT_EQ(bulles.AdManager(), adManager);
    EXPECT_EQ(bulles.GetGeneratorsManager(), registry);
    EXPECT_EQ(bulles.Display(), display);
}

TEST_F(BubbleTest, InitTimerRestartsTheWaitFromNow) {
    Wait(100.0);
    EXPECT_TRUE(bulles.IsBulleReady());
    // The 100 s already waited are dropped, as the reference point becomes the present moment.
    bulles.InitTimer();
    EXPECT_FALSE(bulles.IsBulleReady());
    EXPECT_EQ(bulles.LastSpawnTime(), clock.NowTicks());
}

TEST_F(BubbleTest, TheBadgeOfTheDrawnIndexIsSwitchedOn) {
    StandInCarrier& carrier = Carrier();
    Frames(1);
    Bulle& bulle = *carrier.GetBulle();
    EXPECT_FALSE(bulle.IsVisible());  // hidden by its carrier before its first frame
    // Reads the four badges in a fixed order. A badge that is not found adds no entry, so the list
    // comes out short and the comparison fails.
    auto badges = [&] {
        std::vector<bool> on;
        for (const char* name : {"Badgex2", "Badgex3", "Badgex5", "Badgex10"}) {
            if (const engine::GameObject* badge = testing::FindUnder(bulle.GetGameObject(), name)) {
                on.push_back(badge->ActiveSelf());
            }
        }
        return on;
    };
    // Index 0 has no badge of its own, so index n lights entry n - 1: index 3 lights the third,
    // Badgex5.
    const std::vector<std::vector<bool>> expected = {
        {false, false, false, false}, {true, false, false, false}, {false, true, false, false},
        {false, false, true, false},  {false, false, false, true},
    };
    for (int index = 0; index < 5; ++index) {
        SCOPED_TRACE(index);
        // Needed between rounds, because the previous index's badge would otherwise stay on.
        bulle.Hide();
        bulle.Display(index);
        EXPECT_TRUE(bulle.IsVisible());
        EXPECT_EQ(bulle.CurrentMultiplier(), index);
        EXPECT_EQ(badges(), expected[static_cast<std::size_t>(index)]);
    }
    // Display leaves other badges as they are; Hide switches them all off.
    bulle.Display(1);
    // Index 4 was the last shown by the loop, so its x10 badge is still lit beside the x2 one.
    EXPECT_EQ(badges(), (std::vector<bool>{true, false, false, true}));
    bulle.Hide();
    EXPECT_FALSE(bulle.IsVisible());
    EXPECT_EQ(badges(), (std::vector<bool>{false, false, false, false}));
    EXPECT_THROW(bulle.Display(5), std::out_of_range);
}

TEST_F(BubbleTest, TappingTheBubbleOnScreenCollectsIt) {
    // The camera looks at the carrier's bubble from 5 m away; the tap goes
    // through the UI event system and the bubble's world canvas.
    engine::Camera* camera = engine::Camera::Main(scene);
    ASSERT_NE(camera, nullptr);
    camera->GetTransform().SetPosition({0.0f, 2.55f, -5.0f});
    StandInCarrier& carrier = Carrier();
    Frames(1);
    Wait(31.0);
    ASSERT_TRUE(carrier.Offer());
    auto* canvas = carrier.GetBulle()->GetGameObject().GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->EventCamera(), camera);
    // Taken before the tap, since the drawn index decides the expected payment: 60 times its
    // factor, for example 120 for index 1.
    const int index = carrier.GetBulle()->CurrentMultiplier();
    engine::EventSystem::For(scene).Tap({540.0f, 960.0f});
    EXPECT_FALSE(carrier.GetBulle()->IsVisible());
    EXPECT_EQ(bulles.CurrentBulle(), nullptr);
    EXPECT_TRUE(AmountIs(Money().Value(), 60.0 * BulleManager::Factors[index]));
}

TEST_F(BubbleTest, ThePopupShowsAnimatesAndHidesItsLabel) {
    engine::GameObject& label = display->GetLabel()->GetGameObject();
    EXPECT_FALSE(label.ActiveSelf());
    // An empty unit still leaves the line break after the amount.
    display->Show("180.00", "");
    EXPECT_TRUE(label.ActiveSelf());
    EXPECT_EQ(display->GetLabel()->Text(), "+ 180.00\n");
    Seconds(1.0);
    EXPECT_TRUE(label.ActiveSelf());
    // 2.2 s after being shown the label has gone; at 1.0 s it was still there.
    Seconds(1.2);
    EXPECT_FALSE(label.ActiveSelf());
}

}  // namespace
}  // namespace rue
