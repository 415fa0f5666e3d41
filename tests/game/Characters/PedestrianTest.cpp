/*
 * Walks pedestrians over small hand-built waypoint graphs, frame by frame, and checks when they
 * arrive, pause, turn, take items, choose a branch and vanish; the spawners are checked for how
 * many they place, when and with which look. A walking test links its waypoints, spawns a walker
 * already heading for the first and steps the scene, then reads the walker itself and the event
 * counts kept per waypoint name. Distances, frame counts and time limits belong together: they
 * assume a walking speed of 1.4 units a second, so changing one means working out the others
 * again.
 */
#include "game/Characters/Pedestrian.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Animation/Animator.h"
#include "engine/Navigation/NavAgent.h"
#include "engine/Navigation/NavMeshTicker.h"
#include "engine/Render/ShapeRenderer.h"
#include "engine/Render/ViewWatch.h"
#include "game/Characters/PedestrianFirstSpawn.h"
#include "game/Characters/PedestrianSpawner.h"
#include "tests/game/Characters/StreetFixture.h"

namespace rue {
namespace {

using engine::Vector3;

// Reads the animator's parameter, not the pedestrian's own state, so a pause that never reaches
// the animation is caught separately from IsInPause.
bool Talking(const Pedestrian& p) {
    return p.GetGameObject().GetComponent<engine::Animator>()->GetBool(
        engine::Animator::StringToHash("IsTalking"));
}

// Degrees between two rotations (in double: acos near 1 is coarse in float).
double AngleBetween(const engine::Quaternion& a, const engine::Quaternion& b) {
    // A quaternion and its negative are the same rotation, hence the absolute value.
    const double d = std::fabs(static_cast<double>(a.w) * b.w + static_cast<double>(a.x) * b.x +
                               static_cast<double>(a.y) * b.y + static_cast<double>(a.z) * b.z);
    // Rounding can lift the product for two equal rotations just above 1, where acos gives NaN, so
    // it is capped. Quaternions hold half angles: for yaws of 90 and 180 degrees d is 0.7071, its
    // acos is 45 degrees, and doubling gives 90.
    return 2.0 * std::acos(d > 1.0 ? 1.0 : d) * 57.29577951308232;
}

class PedestrianTest : public ::testing::Test, protected testing::StreetFixture {};

TEST_F(PedestrianTest, ArrivingWithoutAPauseLeavesInTheSameFrame) {
    Waypoint& a = AddWaypoint("A", {-10, 0, 0});
    Waypoint& b = AddWaypoint("B", {-6, 0, 0});
    Link(a, {&b});
    Pedestrian& p = Spawn(a, 90);
    // Spawn sets the destination, which raises this event before any frame has run.
    EXPECT_EQ(events["A"].selected, 1);
    Frames(1);  // the path is computed and the pedestrian stands on A
    EXPECT_EQ(p.CurrentDestination(), &b);
    EXPECT_EQ(events["A"].left, 1);
    EXPECT_EQ(events["B"].selected, 1);
    EXPECT_EQ(events["A"].paused, 0);
    EXPECT_FALSE(p.IsInPause());
    EXPECT_FALSE(Talking(p));
}

TEST_F(PedestrianTest, PauseTalksAndTurnsToItsHeadingFromTheSecondFrame) {
    Waypoint& pause = AddWaypoint("P", {0, 0, 0});
    // Giving 2 twice fixes the pause at two seconds, which the frame counts below rely on.
    pause.SetPause(true, 2, 2);
    pause.SetRotation(true, 180);
    Waypoint& next = AddWaypoint("N", {5, 0, 0});
    Link(pause, {&next});
    Pedestrian& p = Spawn(pause, 90);
    Frames(1);
    ASSERT_TRUE(p.IsInPause());
    EXPECT_TRUE(Talking(p));
    EXPECT_EQ(events["P"].paused, 1);
    EXPECT_LT(AngleBetween(p.GetTransform().Rotation(), engine::YawRotation(90)), 0.1)
        << "no turning in the frame of arrival";
    // Taken after the frame of arrival, so the next frame is the first turning step. It closes
    // kFrame * 5 = 1/12 of the angle left: 7.5 of the 90 degrees.
    const engine::Quaternion before = p.GetTransform().Rotation();
    Frames(1);
    const engine::Quaternion expected =
        engine::Slerp(before, engine::YawRotation(180), kFrame * 5.0f);
    EXPECT_LT(AngleBetween(p.GetTransform().Rotation(), expected), 0.05f);
    // Closing 1/12 of the rest in each frame leaves about 0.01 degrees by now. 102 frames are 1.7
    // s, still inside the pause; the 30 after them reach 2.2 s.
    Frames(100);
    EXPECT_LT(AngleBetween(p.GetTransform().Rotation(), engine::YawRotation(180)), 0.5f);
    Frames(30);  // past the two seconds
    EXPECT_FALSE(p.IsInPause());
    EXPECT_FALSE(Talking(p));
    EXPECT_EQ(p.CurrentDestination(), &next);
}

TEST_F(PedestrianTest, PauseWithoutHeadingKeepsItsRotation) {
    Waypoint& pause = AddWaypoint("P", {0, 0, 0});
    pause.SetPause(true, 1, 1);
    Waypoint& next = AddWaypoint("N", {5, 0, 0});
    Link(pause, {&next});
    Pedestrian& p = Spawn(pause, -90);
    // 50 frames are 0.83 s, so the rotation is read before the one-second pause ends.
    Frames(50);
    ASSERT_TRUE(p.IsInPause());
    EXPECT_LT(AngleBetween(p.GetTransform().Rotation(), engine::YawRotation(-90)), 0.1);
}

TEST_F(PedestrianTest, PauseEndIsCountedOnlyWithinHalfAUnitOfTheWaypoint) {
    Waypoint& pause = AddWaypoint("P", {0, 0, 0});
    pause.SetPause(true, 1, 1);
    Waypoint& next = AddWaypoint("N", {8, 0, 0});
    Link(pause, {&next});
    Pedestrian& p = Spawn(pause);
    Frames(12);  // 0.2 s into the pause
    ASSERT_TRUE(p.IsInPause());
    // Walking back to within half a unit covers 2.5 units, about 1.8 s, so the second of pause
    // runs out while the pedestrian is still away.
    p.GetTransform().SetPosition({-3, 0, 0});  // pushed 3 units away
    float t = 0.2f;
    bool wasAway = false;
    while (p.IsInPause() && t < 10.0f) {
        Frames(1);
        // Time is counted by hand from the 0.2 s already stepped; the ten-second limit ends the
        // loop if the pause never does.
        t += kFrame;
        if (p.IsInPause() && t > 1.1f) {
            wasAway = wasAway || p.Agent()->RemainingDistance() > 0.5f;
        }
    }
    EXPECT_TRUE(wasAway) << "still pausing after the end of the pause while away";
    EXPECT_GT(t, 1.5f);
    EXPECT_EQ(p.CurrentDestination(), &next);
    // The extra 0.1 over half a unit leaves room for the movement of a frame, 1.4 / 60 = 0.023
    // units.
    EXPECT_LE(std::fabs(p.GetTransform().Position().x), 0.6f) << "left from the waypoint";
}

TEST_F(PedestrianTest, DropPointsHandItemsAndCarriersNeverEnterShops) {
    Waypoint& start = AddWaypoint("Start", {-20, 0, 0});
    Waypoint& drop = AddWaypoint("Drop", {-18, 0, 0});
    Waypoint& fork = AddWaypoint("Fork", {-16, 0, 0});
    Waypoint& entry = AddWaypoint("Entry", {-14, 0, 1.5f});
    Waypoint& street = AddWaypoint("Street", {-14, 0, -1});
    entry.SetShopEntry(true);
    engine::Prefab bag{"Bag", [](engine::GameObject& o) {
                           o.AddComponent<engine::ShapeRenderer>(engine::Shape::Box);
                       }};
    drop.SetItemsToDrop({bag});
    Link(start, {&drop});
    Link(drop, {&fork});
    Link(fork, {&entry, &street});
    Link(entry, {&street});

    // The same walk without the drop point, for comparison.
    Waypoint& start2 = AddWaypoint("Start2", {10, 0, 0});
    Waypoint& fork2 = AddWaypoint("Fork2", {12, 0, 0});
    Waypoint& entry2 = AddWaypoint("Entry2", {14, 0, 1.5f});
    Waypoint& street2 = AddWaypoint("Street2", {14, 0, -1});
    entry2.SetShopEntry(true);
    Link(start2, {&fork2});
    Link(fork2, {&entry2, &street2});
    Link(entry2, {&street2});

    for (int i = 0; i < 60; ++i) {
        Pedestrian& carrier = Spawn(start);
        Spawn(start2);
        // The first carrier gets 2.5 s: it reaches the drop point, 2 units on, after about 1.4 s,
        // and its whole walk of some 6.2 units takes 4.5 s, so it still exists for the checks
        // below. Later pairs follow 0.75 s apart, and their references are not used after the
        // frames.
        Frames(i == 0 ? 150 : 45);
        if (i == 0) {
            ASSERT_TRUE(carrier.IsCarrying());
            // The hands are looked up as the last child; the name check below fails if another
            // child comes to be added after them.
            const auto* hands = carrier.GetGameObject().GetTransform().Children().back();
            ASSERT_EQ(hands->GetGameObject().Name(), "Hands");
            ASSERT_EQ(hands->ChildCount(), 1u);
            EXPECT_EQ(hands->GetChild(0).GetGameObject().Name(), "Bag");
            EXPECT_EQ(hands->GetChild(0).LocalPosition(), Vector3(0.0f));
            EXPECT_TRUE(carrier.GetGameObject().GetComponent<engine::Animator>()->GetBool(
                engine::Animator::StringToHash("IsCarrying")));
        }
    }
    // Ten more seconds bring the last pair past their forks; Fork is 4 units from Start, about 2.9
    // s of walking.
    Frames(600);
    EXPECT_EQ(events["Fork"].left, 60);
    EXPECT_EQ(events["Entry"].selected, 0);
    // One in five of 60 is 12, and the limits leave chance a wide margin on both sides.
    EXPECT_GT(events["Entry2"].selected, 5) << "about a fifth of those carrying nothing";
    EXPECT_LT(events["Entry2"].selected, 25);
}

TEST_F(PedestrianTest, EndOfThePathRemovesThePedestrianWithItsItems) {
    Waypoint& a = AddWaypoint("A", {0, 0, 0});
    Waypoint& b = AddWaypoint("B", {3, 0, 0});
    b.SetItemsToDrop({{"Bag", nullptr}});
    Link(a, {&b});
    Pedestrian& p = Spawn(a);
    // The pedestrian is gone by the end of the frames, so `p` must not be used after them; the Ref
    // can still be asked, as it turns false once its object is destroyed.
    const engine::Ref<engine::GameObject> object(&p.GetGameObject());
    // The 3 units take about 2.1 s, and 300 frames give 5 s.
    Frames(300);
    EXPECT_EQ(events["B"].left, 1);
    EXPECT_FALSE(object) << "destroyed at the end of its walk";
    EXPECT_EQ(scene.Find("Bag"), nullptr);
    EXPECT_EQ(scene.FindService<engine::NavMesh>()->AgentCount(), 0);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PedestrianTest, FirstSpawnFillsAboutHalfTheWaypointsFacingTheirWay) {
    std::vector<engine::Ref<Waypoint>> ltr;
    std::vector<engine::Ref<Waypoint>> rtl;
    for (int i = 0; i < 5; ++i) {
        // The first letter of the name marks the row's direction and is read back below, so the
        // names must keep it.
        ltr.emplace_back(&AddWaypoint("L" + std::to_string(i), {-20.0f + 4 * i, 0, -1}));
        rtl.emplace_back(&AddWaypoint("R" + std::to_string(i), {-20.0f + 4 * i, 0, 1}));
    }
    int total = 0;
    const int runs = 200;
    for (int run = 0; run < runs; ++run) {
        engine::GameObject& object = scene.CreateGameObject("FirstSpawn");
        auto& spawn = object.AddComponent<PedestrianFirstSpawn>();
        spawn.SetPedestrians({Template(0), Template(1)});
        spawn.SetWaypoints(ltr, rtl);
        spawn.Spawn();
        // The pedestrians are children of this run's own object, so each run is counted apart. No
        // frame passes between Spawn and these checks, so they still stand exactly on their
        // waypoints.
        for (engine::Transform* child : object.GetTransform().Children()) {
            const Pedestrian* p = child->GetGameObject().GetComponent<Pedestrian>();
            ASSERT_NE(p, nullptr);
            const bool leftToRight = p->CurrentDestination()->GetGameObject().Name()[0] == 'L';
            EXPECT_LT(AngleBetween(child->Rotation(), engine::YawRotation(leftToRight ? 90 : -90)),
                      0.1);
            EXPECT_EQ(child->Position(), p->CurrentDestination()->GetTransform().Position());
            ++total;
        }
        scene.Destroy(object);
        scene.Step(kFrame);
    }
    // Half of the ten waypoints is 5. With independent draws the mean of 200 runs has a standard
    // deviation of about 0.11, so a margin of 0.5 is not crossed by chance.
    EXPECT_NEAR(static_cast<double>(total) / runs, 5.0, 0.5);
}

TEST_F(PedestrianTest, SpawnerNeverRepeatsALookAndWaitsThreeToEightSeconds) {
    Waypoint& first = AddWaypoint("First", {-25, 0, 0});
    engine::GameObject& object = scene.CreateGameObject("Spawner");
    auto& spawner = object.AddComponent<PedestrianSpawner>();
    spawner.SetPedestrians({Template(0), Template(1), Template(2)});
    spawner.SetFirstWaypoint(&first);
    std::vector<std::string> looks;
    std::vector<float> times;
    std::size_t seen = 0;
    const float dt = 0.1f;
    // 6000 frames of 0.1 s are ten minutes; at an average gap of 5.5 s that makes about 109
    // spawns, well over the 80 asked for below.
    for (int frame = 0; frame < 6000; ++frame) {
        scene.Step(dt);
        const auto& children = object.GetTransform().Children();
        // Walkers also leave this list, so its size is compared with that of the previous frame,
        // not with a running total. Growth means a spawn, and the newcomer is at the back.
        if (children.size() > seen) {
            looks.push_back(children.back()->GetGameObject().Name());
            times.push_back(scene.GetTime().TimeSinceStart());
        }
        seen = children.size();
    }
    ASSERT_GT(looks.size(), 80u);
    EXPECT_NEAR(times[0], dt, 1e-5f) << "the first comes in the first frame";
    for (std::size_t i = 1; i < looks.size(); ++i) {
        EXPECT_NE(looks[i], looks[i - 1]) << "spawn " << i;
        const float gap = times[i] - times[i - 1];
        // The small slack is for rounding in the float times, which grow to 600.
        EXPECT_GE(gap, 3.0f - 1e-3f);
        // Late by a frame for each redraw of the last look: rarely many.
        EXPECT_LE(gap, 8.0f + 6 * dt);
    }
}

TEST_F(PedestrianTest, CoarseFramesStillWalkThePausesAndTheEnd) {
    Waypoint& a = AddWaypoint("A", {-20, 0, 0});
    Waypoint& b = AddWaypoint("B", {0, 0, 0});
    Waypoint& c = AddWaypoint("C", {20, 0, 0});
    b.SetPause(true, 3, 3);
    Link(a, {&b});
    Link(b, {&c});
    Pedestrian& p = Spawn(a);
    const engine::Ref<engine::GameObject> object(&p.GetGameObject());
    // The walk takes 14.3 s, so the pause ends near 17.3 s and the pedestrian is already on its
    // way to C at 20. Each frame covers 1.4 units, far more than at the usual rate.
    Frames(20, 1.0f);  // 20 units at 1.4 per second, then 3 s of pause
    EXPECT_EQ(events["B"].paused, 1);
    EXPECT_EQ(p.CurrentDestination(), &c);
    // The other 20 units end near 32 s, well before the 50 s reached here.
    Frames(30, 1.0f);
    EXPECT_FALSE(object);
}

// Nobody watching, a pedestrian sleeps between events; it must still start
// its pause in the first frame it is within reach of the waypoint, and
// leave in the first frame the pause is over, whatever the frame lengths.
// With a crowd ticker in the scene its agent also rests, unstepped, until
// the ticker wakes it; a view looking again wakes it at once.
class UnwatchedPedestrianTest : public ::testing::TestWithParam<bool>,
                                protected testing::StreetFixture {};

TEST_P(UnwatchedPedestrianTest, UnwatchedPedestriansSleepButMissNoArrivalNorPauseEnd) {
    const bool ticker = GetParam();
    engine::NavMeshSettings street;
    street.detailUnwatched = false;
    // Builds the fixture's mesh again over the same area with the changed setting, before any
    // pedestrian is spawned on it.
    scene.FindService<engine::NavMesh>()->Build({engine::WalkableArea::Rectangle({0, 0, 0}, 60, 4)},
                                                street);
    // This is the ticker; it hides the fixture's member of the same name for the rest of the test.
    engine::NavMeshTicker* clock = nullptr;
    if (ticker) {
        clock = &scene.CreateGameObject("ticker").AddComponent<engine::NavMeshTicker>();
    }
    Waypoint& a = AddWaypoint("A", {-25, 0, 0});
    Waypoint& b = AddWaypoint("B", {-5, 0, 1});
    Waypoint& c = AddWaypoint("C", {20, 0, -1});
    b.SetPause(true, 4.3f, 4.3f);
    Link(a, {&b});
    Link(b, {&c});
    Pedestrian& p = Spawn(a);
    // Uneven lengths make the arrival and the end of the pause fall at odd points within a frame.
    // A cycle lasts about 2.17 s, and its longest frame covers 1.4 units.
    const float lengths[] = {0.1f, 0.35f, 1.0f, 0.0166667f, 0.7f};
    int frame = 0;
    int withinReach = -1;
    int paused = -1;
    int left = -1;
    int restedWalking = 0;
    int restedPausing = 0;
    float pauseEnd = 0.0f;
    while (left < 0 && frame < 2000) {
        Frames(1, lengths[frame % 5]);
        ++frame;
        if (p.Agent()->Resting()) {
            ++(p.IsInPause() ? restedPausing : restedWalking);
        }
        // The test finds the arrival by itself, from the agent's distance, so that it can be
        // compared with the frame of the pause event.
        if (withinReach < 0 && p.CurrentDestination() == &b &&
            p.Agent()->RemainingDistance() <= Pedestrian::ArrivalDistance) {
            withinReach = frame;
        }
        if (paused < 0 && events["B"].paused == 1) {
            paused = frame;
            pauseEnd = p.EndOfPause();
        }
        // The two branches together fix the departure: every frame spent waiting must lie before
        // the end of the pause, and the frame of leaving at or after it.
        if (paused >= 0 && p.CurrentDestination() == &c) {
            left = frame;
            EXPECT_GE(scene.GetTime().TimeSinceStart(), pauseEnd);
        } else if (paused >= 0) {
            EXPECT_LT(scene.GetTime().TimeSinceStart(), pauseEnd) << "frame " << frame;
        }
    }
    // More than five frames means each length in the cycle was used before the arrival.
    ASSERT_GT(withinReach, 5);
    EXPECT_EQ(paused, withinReach) << "the pause starts in the frame it comes within reach";
    EXPECT_GT(left, paused);
    // This works both ways: with a ticker the agent must rest while walking and while pausing, and
    // without one it must do neither.
    EXPECT_EQ(restedWalking > 0, ticker);
    EXPECT_EQ(restedPausing > 0, ticker);
    if (ticker) {
        Frames(3, 0.1f);  // on its way to C, resting again
        ASSERT_TRUE(p.Agent()->Resting());
        // Marks the current frame as drawn, as a view would; a single frame later the agent must
        // be awake.
        scene.Service<engine::ViewWatch>().MarkDrawn(scene.GetTime().frameCount);
        Frames(1, 0.1f);
        EXPECT_FALSE(p.Agent()->Resting());
        // The only agent in the scene has index 0. The limit is on the squared distance, so 1e-6
        // allows a gap of 0.001 units.
        const Vector3 gap =
            p.GetTransform().Position() - scene.FindService<engine::NavMesh>()->Position(0);
        EXPECT_LT(glm::dot(gap, gap), 1e-6f) << "a watched walker stands where its agent is";
        // With no further frame marked as drawn, the agent goes back to rest, which the last check
        // needs as its starting point.
        Frames(3, 0.1f);
        ASSERT_TRUE(p.Agent()->Resting());
        // No frame runs before the check, so disabling the ticker must itself wake the agent.
        clock->SetEnabled(false);
        EXPECT_FALSE(p.Agent()->Resting()) << "no ticker, no rest";
    }
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTicker, UnwatchedPedestrianTest, ::testing::Bool());

}  // namespace
}  // namespace rue
