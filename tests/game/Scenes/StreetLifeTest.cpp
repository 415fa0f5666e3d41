#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Navigation/NavMesh.h"
#include "engine/Render/Camera.h"
#include "engine/Scene/HeadlessRunner.h"
#include "game/Camera/CameraMovement.h"
#include "game/Camera/CameraMovementPC.h"
#include "game/Characters/Pedestrian.h"
#include "game/Characters/PedestrianFirstSpawn.h"
#include "game/Characters/PedestrianSpawner.h"
#include "game/Characters/Vendor.h"
#include "game/Environment/CarManager.h"
#include "game/Environment/Waypoint.h"
#include "game/Generators/Generator.h"
#include "game/Scenes/GameScene.h"

namespace rue {
namespace {

const GameContent& ShippedContent() {
    static const GameContent content = [] {
        const ContentDirectory directory{std::filesystem::path(RUE_SOURCE_DIR) / "content",
                                         "content"};
        std::vector<std::string> errors;
        auto loaded = LoadGameContent(directory, errors);
        if (!loaded) {
            ADD_FAILURE() << (errors.empty() ? "no content" : errors.front());
            std::abort();
        }
        return std::move(*loaded);
    }();
    return content;
}

class StreetLifeTest : public ::testing::Test {
protected:
    StreetLifeTest() { StartNewGame(game); }

    int PedestrianCount() const {
        int count = 0;
        for (const auto& object : game.Scene().Objects()) {
            if (!object->IsDestroyed() && object->GetComponent<Pedestrian>() != nullptr) {
                ++count;
            }
        }
        return count;
    }

    // Warnings and errors in the log (the session's own information lines
    // are expected).
    std::string Problems() const {
        std::string out;
        for (const auto& line : log.Lines()) {
            if (line.level != engine::Log::Level::Info) {
                out += line.text + "\n";
            }
        }
        return out;
    }

    engine::FakeClock clock{engine::Clock::UnixEpochTicks + 55 * 365LL * 86400 * 10'000'000};
    engine::MemoryLog log;
    GameScene game{ShippedContent(), clock, 8, &log};
    engine::HeadlessRunner runner{game.Scene(), clock};
};

TEST_F(StreetLifeTest, TheStreetIsAssembledFromItsContent) {
    const StreetContent& street = ShippedContent().Street;
    const engine::NavMesh* mesh = game.Scene().FindService<engine::NavMesh>();
    ASSERT_NE(mesh, nullptr);
    EXPECT_TRUE(mesh->IsBuilt());
    // Every waypoint is on the walkable floor or a step away from it.
    for (const auto& waypoint : game.Objects().Waypoints) {
        engine::Vector3 onMesh;
        ASSERT_TRUE(mesh->SamplePosition(waypoint->GetTransform().Position(), onMesh))
            << waypoint->GetGameObject().Name();
        EXPECT_LT(glm::length(onMesh - waypoint->GetTransform().Position()), 1.0f)
            << waypoint->GetGameObject().Name();
    }
    EXPECT_EQ(game.Objects().Spawners.size(), street.Spawners.size());
    EXPECT_EQ(game.Objects().Vendors.size(), 12u);
    EXPECT_EQ(Problems(), "");
    EXPECT_GE(game.Objects().Pedestrians.size(), 2u) << "the spawner needs two looks at least";
    ASSERT_TRUE(game.Objects().Cars);
    const engine::Camera* main = engine::Camera::Main(game.Scene());
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(game.Objects().PointerCamera);
    EXPECT_EQ(&game.Objects().PointerCamera->GetGameObject(), &main->GetGameObject());
    EXPECT_EQ(game.Objects().PointerCamera->MinimumX(), street.Camera.MinimumX);
    EXPECT_EQ(game.Objects().TouchCamera->MaximumX(), street.Camera.MaximumX);
    EXPECT_TRUE(game.Objects().PointerCamera->Enabled());
    EXPECT_FALSE(game.Objects().TouchCamera->Enabled());
}

TEST_F(StreetLifeTest, TheSessionsStartFillsAboutHalfTheListedWaypoints) {
    const StreetContent& street = ShippedContent().Street;
    const std::size_t listed =
        street.FirstSpawn.LeftToRight.size() + street.FirstSpawn.RightToLeft.size();
    // The session manager places them as the scene starts up, once.
    const int placed = PedestrianCount();
    EXPECT_GT(placed, static_cast<int>(listed / 4));
    EXPECT_LT(placed, static_cast<int>(3 * listed / 4));
    runner.RunFrames(1, 1.0f / 60.0f);  // the spawners' first
    EXPECT_EQ(PedestrianCount(), placed + static_cast<int>(street.Spawners.size()));
    EXPECT_EQ(Problems(), "");
}

// Over a long stretch of play, pedestrians go into the open bakery and
// never into a closed shop, and the street neither empties nor overflows.
TEST_F(StreetLifeTest, ClosedShopsAreNeverVisitedWhileTheOpenOneIs) {
    const StreetContent& street = ShippedContent().Street;
    std::map<int, int> visits;  // shop type -> pedestrians heading in
    for (std::size_t s = 0; s < street.Shops.size(); ++s) {
        for (const int index : street.Shops[s].Entries) {
            const int type = static_cast<int>(street.Shops[s].Type);
            game.Objects()
                .Waypoints[static_cast<std::size_t>(index)]
                ->OnSelectedByPedestrian.AddListener([&visits, type] { ++visits[type]; });
        }
    }
    int most = 0;
    bool bakeryCustomer = false;
    for (int second = 0; second < 20 * 60; ++second) {
        runner.RunFrames(10, 0.1f);
        most = std::max(most, PedestrianCount());
        bakeryCustomer = bakeryCustomer || game.Shop(GeneratorType::Bakery).Customer() != nullptr;
    }
    EXPECT_GT(visits[static_cast<int>(GeneratorType::Bakery)], 5);
    for (int type = 2; type <= 12; ++type) {
        EXPECT_EQ(visits[type], 0) << "closed shop " << type;
    }
    EXPECT_TRUE(bakeryCustomer) << "a pedestrian heading in becomes the shop's customer";
    EXPECT_GT(PedestrianCount(), 3);
    EXPECT_LT(most, 80);
    EXPECT_EQ(Problems(), "");
}

}  // namespace
}  // namespace rue
