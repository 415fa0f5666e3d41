#include <gtest/gtest.h>

#include "engine/Scene/HeadlessRunner.h"
#include "game/Characters/Bulle.h"
#include "game/Characters/Pedestrian.h"
#include "game/DataAssets/BulleManager.h"
#include "game/DataAssets/Currency.h"
#include "tests/game/Characters/StreetFixture.h"

namespace rue {
namespace {

// Pedestrians leaving a shop exit one after another towards the end of the
// street, each with its own bubble, sharing the real bubble rules.
class PedestrianBubbleTest : public ::testing::Test, protected testing::StreetFixture {
protected:
    PedestrianBubbleTest() {
        settings.bulleManager = &bulles;
        BulleManager* manager = &bulles;
        settings.bubble = [manager](engine::GameObject& p) { return &BuildBulle(p, *manager); };
        exit = &AddWaypoint("Exit", {-20, 0, 0});
        exit->SetShopExit(true);
        Waypoint& end = AddWaypoint("End", {20, 0, 0});
        Link(*exit, {&end});
        bulles.InitTimer();
    }

    Bulle& BubbleOf(Pedestrian& p) { return *p.GetBulle(); }
    void Seconds(double seconds) { runner.RunSeconds(seconds, kFrame); }

    Currency currency;
    BulleManager bulles{0.5f, 30.0f, currency, nullptr, clock, scene.GetRandom()};
    engine::HeadlessRunner runner{scene, clock};
    Waypoint* exit = nullptr;
};

TEST_F(PedestrianBubbleTest, OneBubbleAtATimeAndTheLastCarrierEmptiesTheSlot) {
    Seconds(1.0);  // past the delay: a bubble is ready
    Pedestrian& first = Spawn(*exit);
    Seconds(0.1);
    ASSERT_TRUE(BubbleOf(first).IsVisible()) << "leaving the exit, it takes the bubble";
    EXPECT_EQ(bulles.CurrentBulle(), &first);

    Seconds(2.0);
    Pedestrian& second = Spawn(*exit);
    Seconds(0.1);
    EXPECT_FALSE(BubbleOf(second).IsVisible()) << "the first still carries it";
    EXPECT_EQ(bulles.CurrentBulle(), &first);

    Seconds(40.0);  // both have walked off the street
    EXPECT_EQ(bulles.CurrentBulle(), nullptr);
    EXPECT_EQ(scene.FindService<engine::NavMesh>()->AgentCount(), 0);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
}

TEST_F(PedestrianBubbleTest, ACarrierWhoseBubbleWasTakenLeavesTheSlotAlone) {
    Seconds(1.0);
    Pedestrian& tapped = Spawn(*exit);
    Seconds(0.1);
    ASSERT_EQ(bulles.CurrentBulle(), &tapped);
    BubbleOf(tapped).Hide();           // taken by a tap...
    bulles.DeleteCurrentPedestrian();  // ...which empties the slot
    Seconds(1.0);
    Pedestrian& next = Spawn(*exit);
    Seconds(0.1);
    ASSERT_EQ(bulles.CurrentBulle(), &next);
    const engine::Ref<engine::GameObject> first(&tapped.GetGameObject());
    while (first) {
        Seconds(0.5);
    }
    // The tapped pedestrian left without touching the next one's bubble.
    EXPECT_EQ(bulles.CurrentBulle(), &next);
    EXPECT_TRUE(BubbleOf(next).IsVisible());
}

}  // namespace
}  // namespace rue
