// The intent of the shipped economy (content/README.md), held by the real
// game with the optimal bot, with loose bounds. The street's crowd is left
// out (no reward bubbles), which makes this the slower of the two ways to
// play; bench/balance prints the same intents with street life.
#include <gtest/gtest.h>

#include <vector>

#include "tests/tools/Simulation/ShippedGameContent.h"
#include "tools/Simulation/Simulation.h"

namespace rue {
namespace {

constexpr double Hour = 3600.0;
constexpr double Day = 24 * Hour;

TEST(ShippedBalance, TheOptimalPlayerMeetsTheIntendedPace) {
    SimulationSettings settings;
    settings.Player = Bot::Kind::Optimal;
    settings.Seconds = 6 * Day;
    settings.FrameTime = 60.0f;
    settings.StreetLife = false;
    Simulation simulation(ShippedGameContent(), settings);
    simulation.Run();
    const auto& opened = simulation.FirstOpenedSeconds();

    EXPECT_GT(opened[1], 10.0);
    EXPECT_LE(opened[1], 90.0) << "the second shop within about a minute";
    for (std::size_t i = 2; i < opened.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_GT(opened[i], 0.0) << "every shop within six days";
        EXPECT_GT(opened[i] - opened[i - 1], opened[i - 1] - opened[i - 2])
            << "each shop comes later after the one before than that one did";
    }
    EXPECT_GE(opened[11], 1 * Day) << "the twelfth shop takes days";

    std::vector<double> resets;
    for (const SimulationEvent& event : simulation.Events()) {
        if (event.What == SimulationEvent::Kind::Prestige) {
            resets.push_back(event.Seconds);
        }
    }
    ASSERT_FALSE(resets.empty());
    EXPECT_GE(resets.front(), 1 * Hour) << "a first worthwhile reset takes a while";
    EXPECT_LE(resets.front(), 4 * Hour) << "and comes within a few hours";
    // Each run is longer than the one before it once the multiplier has
    // grown: a reset does not pay for the next one sooner and sooner.
    int secondDay = 0;
    for (const double at : resets) {
        secondDay += at >= Day && at < 2 * Day ? 1 : 0;
    }
    EXPECT_LE(secondDay, 6) << "resets slow down after the first day";
}

}  // namespace
}  // namespace rue
