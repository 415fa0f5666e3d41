// The intent of the shipped economy (content/README.md), held by the real
// game with the optimal bot, with loose bounds. bench/balance prints the
// same intents with their figures, including the one this economy misses.
#include <gtest/gtest.h>

#include "game/DataAssets/Reputation.h"
#include "game/Simulation/Simulation.h"
#include "tests/game/Simulation/ShippedGameContent.h"

namespace rue {
namespace {

constexpr double Hour = 3600.0;

TEST(ShippedBalance, TheOptimalPlayerMeetsTheIntendedPace) {
    SimulationSettings settings;
    settings.Player = Bot::Kind::Optimal;
    settings.Seconds = 8 * Hour;
    settings.FrameTime = 60.0f;
    Simulation simulation(ShippedGameContent(), settings);
    simulation.Run();
    const auto& opened = simulation.FirstOpenedSeconds();

    EXPECT_GT(opened[1], 10.0);
    EXPECT_LE(opened[1], 90.0) << "the second shop within about a minute";
    for (std::size_t i = 2; i < opened.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_GT(opened[i], 0.0) << "every shop within eight hours";
        EXPECT_GT(opened[i], opened[i - 1]) << "shops open one after the other";
    }
    // From the macarons to the perfume, each gap longer than the one before
    // (the wine shop comes a little sooner after the cheese shop than the
    // cheese shop after the start, and resets bring the last three close
    // together: bench/balance reports both).
    for (std::size_t i = 3; i <= 8; ++i) {
        EXPECT_GT(opened[i] - opened[i - 1], opened[i - 1] - opened[i - 2]) << i;
    }

    const auto& events = simulation.Events();
    double firstReset = -1.0;
    for (const SimulationEvent& event : events) {
        if (event.What == SimulationEvent::Kind::Prestige) {
            firstReset = event.Seconds;
            break;
        }
    }
    EXPECT_GE(firstReset, 1 * Hour) << "a first worthwhile reset takes a while";
    EXPECT_LE(firstReset, 4 * Hour) << "and comes within a few hours";
}

}  // namespace
}  // namespace rue
