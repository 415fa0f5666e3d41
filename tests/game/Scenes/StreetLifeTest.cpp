#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Navigation/NavMesh.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Renderer.h"
#include "engine/Render/ViewWatch.h"
#include "engine/Scene/HeadlessRunner.h"
#include "game/Camera/CameraMovement.h"
#include "game/Camera/CameraMovementPC.h"
#include "game/Characters/Bulle.h"
#include "game/Characters/Pedestrian.h"
#include "game/Characters/PedestrianFirstSpawn.h"
#include "game/Characters/PedestrianSpawner.h"
#include "game/Characters/Vendor.h"
#include "game/DataAssets/BulleManager.h"
#include "game/Environment/CarManager.h"
#include "game/Environment/Waypoint.h"
#include "game/Generators/Generator.h"
#include "game/Generators/GeneratorsManager.h"
#include "game/Scenes/GameScene.h"
#include "tests/tools/Simulation/ShippedGameContent.h"

namespace rue {
namespace {

class StreetLifeTest : public ::testing::Test {
protected:
    StreetLifeTest() { StartNewGame(game); }

    int PedestrianCount() const {
        int count = 0;
        for (const auto& object : game.Scene().Objects()) {
            // Those out on the street: a spawner's pool keeps others parked.
            const Pedestrian* pedestrian = object->GetComponent<Pedestrian>();
            if (!object->IsDestroyed() && object->ActiveInHierarchy() && pedestrian != nullptr &&
                !pedestrian->IsParked()) {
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
    GameScene game{ShippedGameContent(), clock, 8, &log};
    engine::HeadlessRunner runner{game.Scene(), clock};
};

TEST_F(StreetLifeTest, TheStreetIsAssembledFromItsContent) {
    const StreetContent& street = ShippedGameContent().Street;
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

// Nobody sees the shop-keepers headless: their animators rest and draw no
// pose. Watched, they change poses from the scene's stream kept for them.
TEST_F(StreetLifeTest, ShopKeepersRestUnseenAndDrawTheirPosesFromTheirOwnStream) {
    runner.RunSeconds(60.0, 1.0 / 30.0);
    engine::Random poses{game.VendorPoseDraws()};
    std::vector<const engine::Renderer*> shapes;
    for (const auto& vendor : game.Objects().Vendors) {
        ASSERT_TRUE(vendor);
        EXPECT_TRUE(vendor->GetAnimator()->Resting());
        vendor->GetGameObject().GetComponentsInChildren<const engine::Renderer>(shapes);
    }
    runner.RunSeconds(60.0, 1.0 / 30.0);
    EXPECT_EQ(poses.Value(), game.VendorPoseDraws().Value()) << "drawn from while unseen";

    engine::Random before{game.VendorPoseDraws()};
    engine::ViewWatch& view = game.Scene().Service<engine::ViewWatch>();
    for (int frame = 0; frame < 30 * 10; ++frame) {
        runner.RunFrames(1, 1.0f / 30.0f);
        const std::int64_t drawn = game.Scene().GetTime().frameCount;
        view.MarkDrawn(drawn);
        for (const engine::Renderer* shape : shapes) {
            shape->MarkDrawn(drawn);
        }
    }
    for (const auto& vendor : game.Objects().Vendors) {
        EXPECT_FALSE(vendor->GetAnimator()->Resting());
    }
    engine::Random after{game.VendorPoseDraws()};
    EXPECT_NE(before.Value(), after.Value()) << "watched, the poses change";
    EXPECT_EQ(Problems(), "");
}

TEST_F(StreetLifeTest, TheSessionsStartFillsAboutHalfTheListedWaypoints) {
    const StreetContent& street = ShippedGameContent().Street;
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
    const StreetContent& street = ShippedGameContent().Street;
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

// What a stretch of street life adds up to at one frame time.
struct StreetTally {
    int visits = 0;   // pedestrians heading into a shop
    int bubbles = 0;  // bubbles shown (and tapped at once)
    std::vector<int> badges;
    int strayCustomers = 0;  // a shop's customer that is not on the street
};

StreetTally PlayStreet(float frameTime, double seconds) {
    const std::int64_t start =
        engine::Clock::UnixEpochTicks + 55 * 365LL * 86400 * engine::Clock::TicksPerSecond;
    engine::FakeClock clock{start};
    engine::MemoryLog log;
    GameScene game{ShippedGameContent(), clock, 8, &log};
    engine::HeadlessRunner runner{game.Scene(), clock};
    StartNewGame(game);
    for (const auto& shop : game.Generators().Generators()) {
        shop->Init(10, true, true, clock.NowTicks());  // every shop open
    }
    StreetTally tally;
    const StreetContent& street = ShippedGameContent().Street;
    for (const ShopPlotContent& plot : street.Shops) {
        for (const int index : plot.Entries) {
            game.Objects()
                .Waypoints[static_cast<std::size_t>(index)]
                ->OnSelectedByPedestrian.AddListener([&tally] { ++tally.visits; });
        }
    }
    BulleManager& bulles = game.Economy().BulleManager();
    const auto frames = static_cast<std::int64_t>(seconds / frameTime);
    for (std::int64_t frame = 0; frame < frames; ++frame) {
        runner.RunFrames(1, frameTime);
        if (engine::Component* carrier = bulles.CurrentBulle()) {
            Bulle* bubble = carrier->GetGameObject().GetComponentInChildren<Bulle>();
            if (bubble != nullptr && bubble->IsVisible()) {
                ++tally.bubbles;
                tally.badges.push_back(bubble->CurrentMultiplier());
                bubble->OnClick();
            }
        }
        for (const auto& shop : game.Generators().Generators()) {
            // A customer off the street (switched off, or parked in a pool).
            if (const engine::Component* customer = shop->Customer(); customer != nullptr) {
                const auto* walker = dynamic_cast<const Pedestrian*>(customer);
                if (!customer->GetGameObject().ActiveInHierarchy() ||
                    (walker != nullptr && walker->IsParked())) {
                    ++tally.strayCustomers;
                }
            }
        }
    }
    return tally;
}

// The street's life is the same at any frame time: pedestrians walk their
// paths on coarse frames as on fine ones, and the bubbles' badges come from
// their own draws, so the luck of a run depends on its seed only.
TEST(StreetLifeFrameTimeTest, CoarseAndFineFramesGiveTheSameVisitsAndBubbles) {
    const double seconds = 30 * 60;
    const StreetTally fine = PlayStreet(0.1f, seconds);
    const StreetTally coarse = PlayStreet(1.0f, seconds);
    EXPECT_GT(fine.visits, 30);
    EXPECT_NEAR(coarse.visits, fine.visits, 0.3 * fine.visits);
    EXPECT_GT(fine.bubbles, 8);
    EXPECT_NEAR(coarse.bubbles, fine.bubbles, 0.3 * fine.bubbles);
    const std::size_t common = std::min(fine.badges.size(), coarse.badges.size());
    EXPECT_EQ(std::vector<int>(fine.badges.begin(), fine.badges.begin() + common),
              std::vector<int>(coarse.badges.begin(), coarse.badges.begin() + common))
        << "the n-th bubble carries the same badge";
    EXPECT_EQ(fine.strayCustomers, 0) << "a pedestrian back in its pool is nobody's customer";
    EXPECT_EQ(coarse.strayCustomers, 0);
}

}  // namespace
}  // namespace rue
