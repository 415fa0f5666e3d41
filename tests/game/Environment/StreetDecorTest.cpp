/*
 * Drives a lane of cars and a camera-facing sign frame by frame and checks what a player would
 * see. The car tests share a fixture that builds one manager with its spawn point at x = 15, and
 * they follow it through its list of current cars and its next spawn time, which changes whenever
 * a car is sent. They cover removal at the end of the lane, the gaps between cars, and reuse of
 * cars that have finished. The sign tests turn the camera, the sign or its parent and compare
 * directions after the next frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Render/Camera.h"
#include "engine/Render/ShapeRenderer.h"
#include "engine/Render/ViewWatch.h"
#include "engine/Scene/Scene.h"
#include "game/Environment/AlwaysFaceCamera.h"
#include "game/Environment/CarManager.h"

namespace rue {
namespace {

using engine::Vector3;

// Every test gets its own scene with the same seed, so the delays and looks drawn repeat from run
// to run. Speed and lane end are left at the manager's defaults, which the expected numbers below
// rest on: 5 units a second and an end at x = -15.
class CarManagerTest : public ::testing::Test {
protected:
    // Cars whose own +x points the wrong way and whose template turns them:
    // they must still drive towards world -x.
    CarManager& MakeManager(int looks = 2) {
        engine::GameObject& spawn = scene.CreateGameObject("spawn");
        spawn.GetTransform().SetPosition({15, 0, 4});
        engine::GameObject& object = scene.CreateGameObject("cars");
        // Lasts until the function returns, so the component is added and given its cars and spawn
        // point within one scope.
        engine::Scene::BuildScope build(scene);
        CarManager& manager = object.AddComponent<CarManager>();
        std::vector<engine::Prefab> cars;
        for (int i = 0; i < looks; ++i) {
            // The names car0, car1 and so on let tests tell the looks apart; with `looks` at 0 the
            // list stays empty.
            cars.push_back({"car" + std::to_string(i), [](engine::GameObject&) {}});
        }
        manager.SetCars(cars);
        manager.SetSpawnPoint(&spawn.GetTransform());
        return manager;
    }
    // A frame a view draws: cars move their objects every frame.
    void Frame(float dt) {
        scene.Step(dt);
        // Marked after the step, with the frame number that step reached, so the view counts as
        // drawn by the time the next step moves the cars.
        scene.Service<engine::ViewWatch>().MarkDrawn(scene.GetTime().frameCount);
    }

    engine::FakeClock clock;
    engine::MemoryLog log;
    engine::Scene scene{clock, 11, &log};
};

TEST_F(CarManagerTest, CarFromFifteenIsRemovedInTheFirstFrameBelowMinusFifteen) {
    CarManager& manager = MakeManager();
    // The second car is due about 100 s after the first, far beyond the 6.1 s the loop below
    // needs, so an empty list means the first car has gone.
    manager.SetDelays(100, 100);  // one car only
    const float dt = 0.1f;
    Frame(dt);  // spawns the first car at once
    ASSERT_EQ(manager.CurrentCars().size(), 1u);
    // Used only before the loop. Without reuse a car past the end is destroyed, so the loop
    // fetches it from the list afresh each time.
    engine::Transform* car = manager.CurrentCars()[0].Get();
    EXPECT_EQ(car->Position(), Vector3(15, 0, 4));
    EXPECT_EQ(car->Parent(), &manager.GetTransform());
    int frames = 0;
    float lastX = car->Position().x;
    // The frame limit ends the loop even if the car never leaves.
    while (!manager.CurrentCars().empty() && frames < 1000) {
        Frame(dt);
        ++frames;
        // Checked again because the frame just run may have removed the car, and index 0 would
        // then be out of range.
        if (!manager.CurrentCars().empty()) {
            const float x = manager.CurrentCars()[0]->Position().x;
            EXPECT_LT(x, lastX) << "never towards +x";
            EXPECT_GE(x, -15.0f) << "still there below -15";
            lastX = x;
        }
    }
    // 30 units at 5 per second in steps of 0.5: below -15 in the 61st step.
    EXPECT_EQ(frames, 61);
    Frame(dt);
    // Either look may have been drawn for the one car, so both names must be gone.
    EXPECT_EQ(scene.Find("car0") == nullptr && scene.Find("car1") == nullptr, true);
}

TEST_F(CarManagerTest, GapsLieBetweenTheDelaysAndEveryLookComes) {
    CarManager& manager = MakeManager(3);
    Frame(0.05f);
    std::vector<float> spawns{scene.GetTime().TimeSinceStart()};
    std::set<std::string> looks;
    float next = manager.NextSpawnTime();
    // 12000 frames of 0.05 s make 600 s. Even if every gap were the longest, about 8.05 s, some 74
    // cars would follow the first, well over the 50 asked for below.
    for (int i = 0; i < 20 * 600; ++i) {
        Frame(0.05f);
        // The next spawn time is the signal that a car was sent. The number of cars would not do,
        // as one may leave in the frame another arrives.
        if (manager.NextSpawnTime() != next) {
            spawns.push_back(scene.GetTime().TimeSinceStart());
            next = manager.NextSpawnTime();
            // The newest car is at the back of the list.
            looks.insert(manager.CurrentCars().back()->GetGameObject().Name());
        }
    }
    ASSERT_GT(spawns.size(), 50u);
    for (std::size_t i = 1; i < spawns.size(); ++i) {
        const float gap = spawns[i] - spawns[i - 1];
        EXPECT_GE(gap, 3.0f - 1e-3f);
        // A car can only appear on a frame: one due at 10.02 s comes at 10.05 s. The last 0.001
        // allows for rounding in the summed time.
        EXPECT_LE(gap, 8.0f + 0.05f + 1e-3f) << "at most a frame late";
    }
    EXPECT_EQ(looks.size(), 3u);
}

// Reusing cars, a car past the end is switched off and sent again from
// the spawn point: as many are built as drive at once, and each drives the
// whole lane again.
TEST_F(CarManagerTest, ReusedCarsStartAgainFromTheSpawnPoint) {
    CarManager& manager = MakeManager(1);
    manager.SetReuseCars(true);
    // Equal bounds leave no chance in the delay, so a car is due every second.
    manager.SetDelays(1, 1);
    const float dt = 0.1f;
    std::set<const engine::Transform*> seen;
    int sent = 0;
    // No spawn time is negative, so the first car sent already counts as a change.
    float next = -1.0f;
    for (int i = 0; i < 600; ++i) {
        Frame(dt);
        if (manager.NextSpawnTime() != next) {
            next = manager.NextSpawnTime();
            ++sent;
            const engine::Transform* car = manager.CurrentCars().back().Get();
            ASSERT_NE(car, nullptr);
            // The exact match holds because a car does not move in the frame it is sent, whether
            // new or reused.
            EXPECT_EQ(car->Position(), Vector3(15, 0, 4)) << "sent " << sent;
            EXPECT_TRUE(car->GetGameObject().ActiveInHierarchy());
            seen.insert(car);
        }
        for (const auto& car : manager.CurrentCars()) {
            EXPECT_GE(car->Position().x, -15.0f);
        }
    }
    // 600 frames of 0.1 s are 60 s, so about 60 cars are sent at one a second.
    EXPECT_GT(sent, 55);
    // 30 units at 5 per second: six seconds on the lane, one car a second.
    EXPECT_LE(manager.Built(), 8u);
    // Reused cars keep their transform, so the set of addresses seen at the spawn point has one
    // entry for each car built.
    EXPECT_EQ(seen.size(), manager.Built());
    EXPECT_TRUE(log.Lines().empty());
}

// A car past the end waits hidden, its object still on; sent again, it
// shows what it showed before, and a part its look keeps hidden stays so.
TEST_F(CarManagerTest, AReusedCarWaitsHiddenAndShowsAgainWhenSent) {
    CarManager& manager = MakeManager(1);
    // Replaces the fixture's plain template before the first frame, so the only car built is the
    // van with its three parts.
    manager.SetCars({{"van", [](engine::GameObject& root) {
                          engine::Scene& scene = root.GetScene();
                          for (const char* part : {"Body", "Wheel", "Ladder"}) {
                              engine::GameObject& child =
                                  scene.CreateGameObject(part, &root.GetTransform());
                              auto& shape = child.AddComponent<engine::ShapeRenderer>();
                              // Compared as a string_view, since == on two char pointers would
                              // compare addresses instead of text.
                              shape.SetVisible(std::string_view(part) != "Ladder");
                          }
                      }}});
    manager.SetReuseCars(true);
    manager.SetDelays(100, 100);  // one car, then the next long after
    const auto shapesOf = [](const engine::Transform& car) {
        std::vector<engine::ShapeRenderer*> shapes;
        car.GetGameObject().GetComponentsInChildren(shapes);
        return shapes;
    };
    Frame(0.1f);
    ASSERT_EQ(manager.CurrentCars().size(), 1u);
    // Kept across the van's removal from the list, which is valid only because reuse keeps the
    // object alive.
    engine::Transform* van = manager.CurrentCars()[0].Get();
    // 100 frames are 10 s, enough for the 6.1 s drive and too short for the second car.
    for (int i = 0; i < 100 && !manager.CurrentCars().empty(); ++i) {
        Frame(0.1f);
    }
    ASSERT_TRUE(manager.CurrentCars().empty()) << "past the end";
    EXPECT_TRUE(van->GetGameObject().ActiveInHierarchy());
    for (const engine::ShapeRenderer* shape : shapesOf(*van)) {
        SCOPED_TRACE(shape->GetGameObject().Name());
        EXPECT_FALSE(shape->Visible());
    }

    // 2000 frames are 200 s, which covers the 100 s delay.
    for (int i = 0; i < 2000 && manager.CurrentCars().empty(); ++i) {
        Frame(0.1f);
    }
    ASSERT_EQ(manager.CurrentCars().size(), 1u);
    ASSERT_EQ(manager.CurrentCars()[0].Get(), van) << "the same van, sent again";
    EXPECT_EQ(manager.Built(), 1u);
    EXPECT_EQ(van->Position(), Vector3(15, 0, 4));
    for (const engine::ShapeRenderer* shape : shapesOf(*van)) {
        SCOPED_TRACE(shape->GetGameObject().Name());
        // Body and Wheel must show again. Ladder was hidden by the template, so switching every
        // part on would fail here.
        EXPECT_EQ(shape->Visible(), shape->GetGameObject().Name() != "Ladder");
    }
}

// An empty template list is a valid setup: in 10 s no car appears and nothing is logged, although
// a manager with templates sends its first car in the first frame.
TEST_F(CarManagerTest, NoTemplatesNoCars) {
    CarManager& manager = MakeManager(0);
    for (int i = 0; i < 100; ++i) {
        Frame(0.1f);
    }
    EXPECT_TRUE(manager.CurrentCars().empty());
    EXPECT_TRUE(log.Lines().empty());
}

TEST(AlwaysFaceCameraTest, TurnsWithAPitchedCameraAndNeverRolls) {
    engine::FakeClock clock;
    engine::Scene scene{clock, 1};
    engine::GameObject& cameraObject = scene.CreateGameObject("camera");
    cameraObject.AddComponent<engine::Camera>();
    cameraObject.GetTransform().SetRotation(engine::EulerRotation(25, 10, 0));
    engine::GameObject& sign = scene.CreateGameObject("sign");
    // Starts well away from the camera's yaw of 10, so the sign has to turn to pass.
    sign.GetTransform().SetRotation(engine::YawRotation(140));
    sign.AddComponent<AlwaysFaceCamera>();
    scene.Step(0.016f);
    scene.Step(0.016f);
    const engine::Transform& t = sign.GetTransform();
    const Vector3 forward = cameraObject.GetTransform().Forward();
    // Compares the sign's forward with the camera's own forward, not with the line between the two
    // objects: the sign takes on the camera's direction.
    EXPECT_NEAR(glm::length(t.Forward() - forward), 0.0f, 1e-5f);
    EXPECT_NEAR(t.Right().y, 0.0f, 1e-5f) << "no roll: its right stays level";
    // A level right axis would also fit a sign standing on its head; this rules that out.
    EXPECT_GT(t.Up().y, 0.0f);
}

TEST(AlwaysFaceCameraTest, FacesAgainWhenTheCameraItselfOrAParentTurns) {
    engine::FakeClock clock;
    engine::Scene scene{clock, 1};
    engine::GameObject& cameraObject = scene.CreateGameObject("camera");
    cameraObject.AddComponent<engine::Camera>();
    cameraObject.GetTransform().SetRotation(engine::EulerRotation(25, 10, 0));
    engine::GameObject& stand = scene.CreateGameObject("stand");
    engine::GameObject& sign = scene.CreateGameObject("sign", &stand.GetTransform());
    sign.AddComponent<AlwaysFaceCamera>();
    const engine::Transform& t = sign.GetTransform();
    // The cases run in order on one scene, so each turn starts from what the previous one left.
    // Turning the parent changes the sign's world direction without touching its local rotation,
    // so the sign must notice that too.
    const struct {
        const char* name;
        std::function<void()> turn;
    } cases[] = {
        {"the camera turns",
         [&] { cameraObject.GetTransform().SetRotation(engine::YawRotation(-70)); }},
        {"the camera pitches",
         [&] { cameraObject.GetTransform().SetRotation(engine::EulerRotation(40, 5, 0)); }},
        {"the sign is turned", [&] { sign.GetTransform().SetRotation(engine::YawRotation(90)); }},
        {"its parent turns", [&] { stand.GetTransform().SetRotation(engine::YawRotation(200)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scene.Step(0.016f);
        scene.Step(0.016f);  // settled: nothing moves
        c.turn();
        // Only one frame is given after the turn, so the sign must respond in the very next step.
        scene.Step(0.016f);
        const Vector3 forward = cameraObject.GetTransform().Forward();
        EXPECT_NEAR(glm::length(t.Forward() - forward), 0.0f, 1e-5f);
        EXPECT_NEAR(t.Right().y, 0.0f, 1e-5f);
    }
}

}  // namespace
}  // namespace rue
