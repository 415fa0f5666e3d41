#include "game/Characters/PedestrianPool.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/Animation/Animator.h"
#include "engine/Navigation/NavAgent.h"
#include "engine/Render/ShapeRenderer.h"
#include "engine/Scene/HeadlessRunner.h"
#include "game/Characters/Bulle.h"
#include "game/Characters/CharacterPose.h"
#include "game/Characters/Pedestrian.h"
#include "game/Characters/PedestrianSpawner.h"
#include "game/DataAssets/BulleManager.h"
#include "game/DataAssets/Currency.h"
#include "tests/game/Characters/StreetFixture.h"

namespace rue {
namespace {

using engine::Vector3;

// A shop exit, then a drop point handing over a bag, then the end of the
// street; pedestrians with bubbles come out of a pool.
class PedestrianPoolTest : public ::testing::Test, protected testing::StreetFixture {
protected:
    PedestrianPoolTest() {
        settings.bulleManager = &bulles;
        BulleManager* manager = &bulles;
        settings.bubble = [manager](engine::GameObject& p) { return &BuildBulle(p, *manager); };
        exit = &AddWaypoint("Exit", {-20, 0, 0});
        exit->SetShopExit(true);
        Waypoint& drop = AddWaypoint("Drop", {-16, 0, 0});
        drop.SetItemsToDrop({{"Bag", [](engine::GameObject& o) {
                                  o.AddComponent<engine::ShapeRenderer>(engine::Shape::Box);
                                  o.GetTransform().SetLocalScale(Vector3{0.3f});
                              }}});
        Waypoint& end = AddWaypoint("End", {-8, 0, 0});
        Link(*exit, {&drop});
        Link(drop, {&end});
        pool =
            &scene.CreateGameObject("Pool", &root->GetTransform()).AddComponent<PedestrianPool>();
        bulles.InitTimer();
    }

    Pedestrian& TakeAt(Waypoint& at) {
        Pedestrian& p =
            pool->Take(Template(), at.GetTransform().Position(), engine::YawRotation(90));
        p.SetDestination(at);
        return p;
    }

    static std::string_view State(const Pedestrian& p, int layer) {
        return p.GetGameObject().GetComponent<engine::Animator>()->CurrentStateName(layer);
    }
    static engine::Transform& Hands(const Pedestrian& p) {
        for (engine::Transform* child : p.GetGameObject().GetTransform().Children()) {
            if (child->GetGameObject().Name() == "Hands") {
                return *child;
            }
        }
        throw std::logic_error("no hands");
    }
    void Seconds(double seconds) { runner.RunSeconds(seconds, kFrame); }

    // Parked, nothing of a pedestrian runs or shows; out again, all of it.
    static void ExpectParked(const Pedestrian& p, bool parked) {
        const engine::GameObject& object = p.GetGameObject();
        EXPECT_NE(object.GetComponent<engine::NavAgent>()->Enabled(), parked);
        EXPECT_NE(object.GetComponent<engine::Animator>()->Enabled(), parked);
        std::vector<engine::ShapeRenderer*> shapes;
        object.GetComponentsInChildren(shapes);
        ASSERT_GT(shapes.size(), 5u);
        for (const engine::ShapeRenderer* shape : shapes) {
            SCOPED_TRACE(shape->GetGameObject().Name());
            if (shape->GetGameObject().ActiveInHierarchy()) {  // items wait switched off
                EXPECT_NE(shape->Visible(), parked);
            }
        }
        EXPECT_FALSE(p.GetBulle()->IsVisible());
        EXPECT_TRUE(p.IsActiveAndEnabled()) << "it is told of nothing while parked all the same";
    }

    Currency currency;
    BulleManager bulles{0.5f, 30.0f, currency, nullptr, clock, scene.GetRandom()};
    engine::HeadlessRunner runner{scene, clock};
    Waypoint* exit = nullptr;
    PedestrianPool* pool = nullptr;
};

TEST_F(PedestrianPoolTest, AWalkThatEndsGoesBackToThePoolAndComesOutAsNew) {
    Seconds(1.0);  // a bubble is ready for the first to leave the exit
    Pedestrian& walker = TakeAt(*exit);
    EXPECT_EQ(walker.GetGameObject().GetTransform().Parent(), &pool->GetTransform());
    Seconds(4.0);  // out of the exit with the bubble, past the drop point
    ASSERT_TRUE(walker.GetBulle()->IsVisible());
    ASSERT_TRUE(walker.IsCarrying());
    ASSERT_TRUE(walker.GetGameObject().GetComponent<engine::Animator>()->GetBool(
        engine::Animator::StringToHash("IsCarrying")));
    ASSERT_EQ(Hands(walker).ChildCount(), 1u);
    engine::GameObject* bag = &Hands(walker).GetChild(0).GetGameObject();

    Seconds(10.0);  // at the end of the street
    const engine::GameObject& object = walker.GetGameObject();
    EXPECT_TRUE(walker.IsParked()) << "kept parked, not removed";
    EXPECT_FALSE(object.IsDestroyed());
    ExpectParked(walker, true);
    EXPECT_EQ(pool->WaitingPedestrians(), 1u);
    EXPECT_EQ(pool->WaitingItems(), 1u);
    ASSERT_EQ(Hands(walker).ChildCount(), 1u) << "the bag waits where it was";
    EXPECT_FALSE(bag->ActiveSelf()) << "switched off";
    EXPECT_EQ(bulles.CurrentBulle(), nullptr) << "the slot is free for the next carrier";
    EXPECT_EQ(scene.FindService<engine::NavMesh>()->AgentCount(), 0);

    Pedestrian& again = TakeAt(*exit);
    EXPECT_EQ(&again, &walker) << "the same pedestrian, sent out again";
    EXPECT_EQ(pool->WaitingPedestrians(), 0u);
    EXPECT_EQ(pool->Built(), 1u);
    EXPECT_TRUE(object.ActiveInHierarchy());
    EXPECT_FALSE(again.IsParked());
    ExpectParked(again, false);
    EXPECT_FALSE(again.IsCarrying());
    EXPECT_FALSE(again.IsInPause());
    EXPECT_FALSE(again.GetBulle()->IsVisible());
    EXPECT_EQ(State(again, 0), "Walk");
    EXPECT_EQ(State(again, 1), "Free");
    EXPECT_FALSE(again.GetGameObject().GetComponent<engine::Animator>()->GetBool(
        engine::Animator::StringToHash("IsCarrying")));
    EXPECT_EQ(again.GetTransform().Position(), exit->GetTransform().Position());
    EXPECT_EQ(scene.FindService<engine::NavMesh>()->AgentCount(), 1);

    Seconds(5.0);
    ASSERT_TRUE(again.IsCarrying());
    ASSERT_EQ(Hands(again).ChildCount(), 1u);
    EXPECT_EQ(&Hands(again).GetChild(0).GetGameObject(), bag) << "the same bag handed over";
    EXPECT_EQ(Hands(again).GetChild(0).LocalPosition(), Vector3(0.0f));
    EXPECT_EQ(Hands(again).GetChild(0).LocalScale(), Vector3(0.3f));
    EXPECT_TRUE(bag->ActiveInHierarchy());
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
}

// Parking leaves alone what was already off, and sending out again switches
// back only what parking switched: a part its look keeps hidden stays
// hidden, a component switched off by other code stays off.
TEST_F(PedestrianPoolTest, SendingOutAgainSwitchesBackOnlyWhatParkingSwitched) {
    Pedestrian& walker = TakeAt(*exit);
    std::vector<engine::ShapeRenderer*> shapes;
    walker.GetGameObject().GetComponentsInChildren(shapes);
    ASSERT_GT(shapes.size(), 2u);
    shapes[1]->SetVisible(false);
    auto* pose = walker.GetGameObject().GetComponent<CharacterPose>();
    ASSERT_NE(pose, nullptr);
    pose->SetEnabled(false);

    Seconds(15.0);
    ASSERT_TRUE(walker.IsParked());
    const Vector3 parkedAt = walker.GetTransform().Position();
    Seconds(5.0);
    EXPECT_EQ(walker.GetTransform().Position(), parkedAt) << "still while parked";

    Pedestrian& again = TakeAt(*exit);
    ASSERT_EQ(&again, &walker);
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shapes[i]->Visible(), i != 1);
    }
    EXPECT_FALSE(pose->Enabled());
    EXPECT_TRUE(again.GetGameObject().GetComponent<engine::Animator>()->Enabled());
    EXPECT_TRUE(again.Agent()->Enabled());
    Seconds(5.0);
    EXPECT_TRUE(again.IsCarrying()) << "it walks its new walk";
}

// A bag waiting in a parked pedestrian's hands is handed to the next one
// that reaches the drop point, moved into its hands and switched on there.
TEST_F(PedestrianPoolTest, AWaitingItemMovesToTheHandsOfItsNextCarrier) {
    Pedestrian& first = TakeAt(*exit);
    Seconds(15.0);
    ASSERT_TRUE(first.IsParked());
    ASSERT_EQ(Hands(first).ChildCount(), 1u);
    engine::GameObject* bag = &Hands(first).GetChild(0).GetGameObject();

    Pedestrian& second =
        pool->Take(Template(1), exit->GetTransform().Position(), engine::YawRotation(90));
    ASSERT_NE(&second, &first) << "another look: built anew";
    second.SetDestination(*exit);
    Seconds(5.0);
    ASSERT_TRUE(second.IsCarrying());
    EXPECT_EQ(Hands(first).ChildCount(), 0u);
    ASSERT_EQ(Hands(second).ChildCount(), 1u);
    EXPECT_EQ(&Hands(second).GetChild(0).GetGameObject(), bag);
    EXPECT_TRUE(bag->ActiveInHierarchy());
    EXPECT_EQ(Hands(second).GetChild(0).LocalPosition(), Vector3(0.0f));
    EXPECT_EQ(pool->WaitingItems(), 0u);
}

TEST_F(PedestrianPoolTest, PooledPedestriansDestroyedElsewhereAreNotHandedOut) {
    Pedestrian& walker = TakeAt(*exit);
    Seconds(15.0);
    ASSERT_EQ(pool->WaitingPedestrians(), 1u);
    scene.Destroy(walker.GetGameObject());  // a reset clearing the street, say
    Seconds(0.1);
    EXPECT_EQ(pool->WaitingPedestrians(), 0u);
    Pedestrian& fresh = TakeAt(*exit);
    EXPECT_TRUE(fresh.GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(pool->Built(), 2u);

    // One whose pedestrian alone was removed is no walker any more: the pool
    // lets its object go and builds another.
    Seconds(15.0);
    ASSERT_EQ(pool->WaitingPedestrians(), 1u);
    const engine::Ref<engine::GameObject> husk(&fresh.GetGameObject());
    scene.Destroy(fresh);
    Seconds(0.1);
    Pedestrian& third = TakeAt(*exit);
    EXPECT_NE(&third.GetGameObject(), husk.Get());
    EXPECT_EQ(pool->Built(), 3u);
    Seconds(0.1);
    EXPECT_FALSE(husk) << "its object is destroyed";
}

// With a pool the spawner sends the same few pedestrians out again and
// again, and the street looks as it did: one at a time, looks not repeated.
TEST_F(PedestrianPoolTest, ASpawnerWithAPoolBuildsOnlyAsManyAsWalkAtOnce) {
    engine::GameObject& object = scene.CreateGameObject("Spawner");
    auto& spawner = object.AddComponent<PedestrianSpawner>();
    auto& own = object.AddComponent<PedestrianPool>();
    spawner.SetPedestrians({Template(0), Template(1), Template(2)});
    spawner.SetFirstWaypoint(exit);
    spawner.SetPool(&own);
    int spawned = 0;
    float next = spawner.NextSpawnTime();
    int last = -1;
    for (int frame = 0; frame < 3000; ++frame) {
        scene.Step(0.1f);
        if (spawner.NextSpawnTime() != next) {
            ++spawned;
            next = spawner.NextSpawnTime();
            EXPECT_NE(spawner.LastSpawnIndex(), last);
            last = spawner.LastSpawnIndex();
        }
    }
    EXPECT_GT(spawned, 40);
    // A walk takes about ten seconds and they come every three to eight.
    EXPECT_LE(own.Built(), 12u);
    // Items wait in the hands that carried them, not under the pool.
    EXPECT_EQ(object.GetTransform().ChildCount(), own.Built());
    EXPECT_GT(own.WaitingItems(), 0u);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
}

}  // namespace
}  // namespace rue
