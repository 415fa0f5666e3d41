#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "game/BigFloat/BigFloat.h"
#include "game/Content/EconomyContent.h"

namespace rue {

// How the estimated player plays.
struct PlayPattern {
    // Length of a play session and of the time away after it, in seconds of
    // wall-clock time. A session length of 0 means the player never leaves.
    double SessionSeconds = 0.0;
    double BreakSeconds = 0.0;
    // Share of a manual shop's possible cycles the player keeps running while
    // playing (tapping takes attention); automatic shops run fully, and also
    // while the player is away.
    double ManualEfficiency = 0.7;
    // The player resets for reputation as soon as a reset would multiply the
    // reputation profit multiplier by at least this factor; 0 never resets.
    double PrestigeRatio = 0.0;
    // ... but not before a run has lasted this long.
    double MinRunSeconds = 0.0;
    // Whether to keep every purchase in the result (for reading a timeline).
    bool KeepPurchases = false;
};

// One purchase of the estimated player.
struct PacingPurchase {
    enum class Kind { Units, Upgrade, Manager };
    double Seconds;  // wall-clock time since the first start
    Kind What;
    GeneratorType Shop;  // the shop (or All) it is for
    std::int32_t Count;  // units bought (1 for an upgrade or manager)
    std::int32_t Index;  // upgrade or manager index; owned units after a unit purchase
    BigFloat Price;
};

// What the estimate saw, in seconds of wall-clock time since the first start.
struct PacingEstimate {
    static constexpr int ShopCount = EconomyContent::ShopCount;

    // When the first unit of each shop was first bought (Bakery is owned from
    // the start: 0); -1 when not within the horizon.
    std::array<double, ShopCount> FirstUnitSeconds{};
    // When a reset would first at least double the reputation profit multiplier.
    double FirstDoublingResetSeconds = -1.0;
    // When the player reset.
    std::vector<double> ResetSeconds;
    std::int64_t UnitsBought = 0;
    std::int64_t UpgradesBought = 0;
    std::int64_t ManagersBought = 0;
    BigFloat MoneyEarned;                   // over all runs
    BigFloat HeldReputation;                // at the end
    std::vector<PacingPurchase> Purchases;  // when asked for
};

// A quick estimate of the economy's pacing, for tuning the content: a greedy
// player who, while playing, keeps buying whichever unit, batch up to the
// next milestone, upgrade or manager pays for itself soonest (time to afford
// it plus price over the income it adds), with the
// real data assets and price formulas and the shops' production and cycle
// formulas, production taken as a continuous flow. It is an estimate, not the
// game: the headless simulation of the real scene is the reference.
PacingEstimate EstimatePacing(const EconomyContent& content, const PlayPattern& pattern,
                              double horizonSeconds);

// The ways of playing the content is tuned for (content/README.md gives the
// targets and the figures).
struct PacingScenario {
    const char* Title;
    PlayPattern Pattern;
    double HorizonSeconds;
};
enum PacingScenarioIndex {
    AlwaysPlaying = 0,
    CasualWithResets = 1,
    CasualWithoutResets = 2,
    // Resets as `rue simulate`'s optimal bot does: whenever a reset doubles the bonus.
    AlwaysResetting = 3,
};
std::span<const PacingScenario> PacingScenarios();

}  // namespace rue
