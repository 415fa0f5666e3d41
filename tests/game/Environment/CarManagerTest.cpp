/*
 * Runs two identical streets side by side, one marked as drawn after every frame and one not, and
 * checks that their cars come and go in the same frames. Both scenes get the same seed and the
 * same frame lengths, so the mark is the only difference between them. At the end the unwatched
 * street is marked once, and a single further frame must bring its cars to where the watched ones
 * stand.
 */
#include "game/Environment/CarManager.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Render/ViewWatch.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"

namespace rue {
namespace {

// A street of cars under a turned manager (its own x is not the world's),
// watched every frame or never.
struct Street {
    explicit Street(bool watched) : watched(watched) {
        engine::GameObject& root = scene.CreateGameObject("Cars");
        root.GetTransform().SetPosition({3.0f, 0.0f, 1.0f});
        root.GetTransform().SetRotation(engine::YawRotation(20.0f));
        engine::GameObject& spawn = scene.CreateGameObject("Spawn", &root.GetTransform());
        spawn.GetTransform().SetLocalPosition({25.0f, 0.0f, 0.0f});
        cars = &root.AddComponent<CarManager>();
        cars->SetCars({{"Red", [](engine::GameObject&) {}}, {"Blue", [](engine::GameObject&) {}}});
        cars->SetSpawnPoint(&spawn.GetTransform());
        cars->SetCarSpeed(4.0f);
        cars->SetDelays(1.0f, 3.0f);
        cars->SetMinPositionX(-12.0f);
        cars->SetReuseCars(true);
    }
    void Frame(float dt) {
        scene.Step(dt);
        if (watched) {
            scene.Service<engine::ViewWatch>().MarkDrawn(scene.GetTime().frameCount);
        }
    }

    bool watched;
    engine::FakeClock clock;
    engine::MemoryLog log;
    // Uses the clock and the log, so it stays declared below them: members are built in
    // declaration order and destroyed in reverse.
    engine::Scene scene{clock, 11, &log};
    CarManager* cars = nullptr;
};

// Nobody watching, cars only count their drive; they must still leave in
// the frame a watched street's cars do, and stand where those stand once a
// view looks.
TEST(CarDriveTest, UnwatchedCarsLeaveWhenWatchedOnesDoAndCatchUpWhenSeen) {
    Street watched(true);
    Street headless(false);
    const float lengths[] = {1.0f / 60.0f, 0.1f, 0.5f, 1.0f};
    int left = 0;
    for (int frame = 0; frame < 600; ++frame) {
        SCOPED_TRACE(frame);
        // The length changes every 50 frames: frames 0 to 49 take 1/60 s, 50 to 99 take 0.1 s, and
        // frame 200 starts the round again.
        const float dt = lengths[(frame / 50) % 4];
        const std::size_t before = watched.cars->CurrentCars().size();
        watched.Frame(dt);
        headless.Frame(dt);
        ASSERT_EQ(headless.cars->CurrentCars().size(), watched.cars->CurrentCars().size());
        // A frame in which one car leaves and another arrives keeps the size equal and is not
        // counted, so this is a lower bound.
        left += watched.cars->CurrentCars().size() < before ? 1 : 0;
    }
    EXPECT_GT(left, 10) << "cars came and went";
    EXPECT_LT(headless.cars->Built(), static_cast<std::size_t>(left)) << "cars were reused";
    headless.scene.Service<engine::ViewWatch>().MarkDrawn(headless.scene.GetTime().frameCount);
    watched.Frame(0.1f);
    headless.Frame(0.1f);
    const auto& seen = headless.cars->CurrentCars();
    ASSERT_EQ(seen.size(), watched.cars->CurrentCars().size());
    ASSERT_FALSE(seen.empty());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        const engine::Vector3 gap =
            seen[i]->Position() - watched.cars->CurrentCars()[i]->Position();
        // The distance is squared, so the limit allows a gap of 0.001 units.
        EXPECT_LT(glm::dot(gap, gap), 1e-6f) << "car " << i;
    }
}

}  // namespace
}  // namespace rue
