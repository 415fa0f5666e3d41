#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Navigation/NavMesh.h"
#include "engine/Render/DetailLevels.h"
#include "engine/Render/ViewWatch.h"
#include "engine/Scene/HeadlessRunner.h"
#include "game/Characters/Bulle.h"
#include "game/DataAssets/BulleManager.h"
#include "game/DataAssets/Currency.h"
#include "game/Environment/Waypoint.h"
#include "game/Generators/Generator.h"
#include "game/Generators/GeneratorsManager.h"
#include "game/Scenes/GameScene.h"
#include "tests/tools/Simulation/ShippedGameContent.h"

namespace rue {
namespace {

// What a stretch of the street adds up to, headless or under a view.
struct Played {
    std::vector<BigFloat> economy;  // money, this run's earnings, each shop's production
    int visits = 0;                 // walkers heading into a shop
    int pauses = 0;                 // walkers starting a pause
    std::vector<int> badges;        // of each bubble shown, in order
    bool steered = false;           // whether the crowd was ever steered
    bool levelsAsNamed = true;      // the scene's level was Off headless, Coarse watched
};

// The same seed and start, every shop open and automatic, frames of 1/20 s;
// nobody taps a bubble, so only the street could set the two runs' money
// apart. `watched`: a view draws every frame (a window looking at the
// street), so the crowd is steered round one another.
Played Play(bool watched, double seconds) {
    const std::int64_t start =
        engine::Clock::UnixEpochTicks + 55 * 365LL * 86400 * engine::Clock::TicksPerSecond;
    engine::FakeClock clock{start};
    engine::MemoryLog log;
    GameScene game{ShippedGameContent(), clock, 11, &log};
    engine::HeadlessRunner runner{game.Scene(), clock};
    StartNewGame(game);
    for (const auto& shop : game.Generators().Generators()) {
        shop->Init(10, true, true, clock.NowTicks());
    }
    Played played;
    for (const auto& waypoint : game.Objects().Waypoints) {
        waypoint->OnPedestrianPauseStarted.AddListener([&played] { ++played.pauses; });
        if (waypoint->IsShopEntry()) {
            waypoint->OnSelectedByPedestrian.AddListener([&played] { ++played.visits; });
        }
    }
    engine::ViewWatch& view = game.Scene().Service<engine::ViewWatch>();
    const engine::DetailLevels& detail = engine::DetailLevels::Of(game.Scene());
    const engine::NavMesh& mesh = *game.Scene().FindService<engine::NavMesh>();
    BulleManager& bulles = game.Economy().BulleManager();
    const engine::Component* lastCarrier = nullptr;
    const float frameTime = 1.0f / 20.0f;
    const auto frames = static_cast<std::int64_t>(seconds / frameTime);
    for (std::int64_t frame = 0; frame < frames; ++frame) {
        runner.RunFrames(1, frameTime);
        if (watched) {
            view.MarkDrawn(game.Scene().GetTime().frameCount);
        }
        const engine::Detail expected = watched ? engine::Detail::Coarse : engine::Detail::Off;
        played.levelsAsNamed =
            played.levelsAsNamed && (frame == 0 || detail.SceneLevel() == expected);
        played.steered = played.steered || mesh.Steered();
        const engine::Component* carrier = bulles.CurrentBulle();
        if (carrier != nullptr && carrier != lastCarrier) {
            if (const Bulle* bubble = carrier->GetGameObject().GetComponentInChildren<Bulle>();
                bubble != nullptr && bubble->IsVisible()) {
                played.badges.push_back(bubble->CurrentMultiplier());
            }
        }
        lastCarrier = carrier;
    }
    played.economy = {game.Economy().Currency().Value(), game.Economy().Currency().CurrentRun()};
    for (const auto& shop : game.Generators().Generators()) {
        played.economy.push_back(shop->GetCurrentProduction());
    }
    return played;
}

bool SameBits(const BigFloat& a, const BigFloat& b) {
    return a.Exponent() == b.Exponent() &&
           std::bit_cast<std::uint32_t>(a.Value()) == std::bit_cast<std::uint32_t>(b.Value());
}

// What a headless run and a windowed run share, as DetailLevels states it:
// the economy bit for bit; the street's events in kind and number, not one
// by one (a watched crowd steers round one another, which moves the frame
// a walk ends in); and the n-th bubble's badge.
TEST(StreetDetailTest, HeadlessAndWatchedRunsShareTheEconomyExactlyAndTheStreetByItsRule) {
    const double seconds = 20 * 60;
    const Played headless = Play(false, seconds);
    const Played watched = Play(true, seconds);
    EXPECT_TRUE(headless.levelsAsNamed);
    EXPECT_TRUE(watched.levelsAsNamed);
    EXPECT_FALSE(headless.steered) << "nobody watches: the crowd walks its paths' corners";
    EXPECT_TRUE(watched.steered);

    ASSERT_EQ(headless.economy.size(), watched.economy.size());
    for (std::size_t i = 0; i < headless.economy.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(SameBits(headless.economy[i], watched.economy[i]));
    }

    EXPECT_GT(headless.visits, 30);
    EXPECT_NEAR(watched.visits, headless.visits, 0.15 * headless.visits);
    EXPECT_GT(headless.pauses, 100);
    EXPECT_NEAR(watched.pauses, headless.pauses, 0.15 * headless.pauses);
    EXPECT_GT(headless.badges.size(), 5u);
    EXPECT_NEAR(static_cast<double>(watched.badges.size()),
                static_cast<double>(headless.badges.size()), 0.3 * headless.badges.size());
    const std::size_t common = std::min(headless.badges.size(), watched.badges.size());
    EXPECT_EQ(std::vector<int>(headless.badges.begin(), headless.badges.begin() + common),
              std::vector<int>(watched.badges.begin(), watched.badges.begin() + common))
        << "the n-th bubble carries the same badge";
}

}  // namespace
}  // namespace rue
