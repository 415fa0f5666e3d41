#include <gtest/gtest.h>

#include <string>

#include "game/Content/EconomyLoader.h"
#include "tools/Balance/PacingEstimate.h"

namespace rue {
namespace {

constexpr double Minute = 60.0;
constexpr double Hour = 3600.0;
constexpr double Day = 86400.0;

EconomyContent ShippedEconomy() {
    ContentReport report("content/economy.json");
    auto economy = LoadEconomyFile(std::string(RUE_SOURCE_DIR) + "/content/economy.json", report);
    EXPECT_TRUE(economy) << (report.Errors().empty() ? "" : report.Errors().front());
    return economy ? std::move(*economy) : EconomyContent{};
}

PacingEstimate Estimate(const EconomyContent& economy, PacingScenarioIndex which) {
    const PacingScenario& scenario = PacingScenarios()[which];
    return EstimatePacing(economy, scenario.Pattern, scenario.HorizonSeconds);
}

// The pacing the economy content is tuned for (content/README.md): a change
// to the content that breaks one of these needs a deliberate new tuning. The
// estimate is rough; the real game's pace is held by ShippedBalanceTest.
TEST(ShippedPacing, TheFirstRunOpensTheEarlyShopsOneAfterTheOther) {
    const PacingEstimate estimate = Estimate(ShippedEconomy(), AlwaysPlaying);
    const auto& at = estimate.FirstUnitSeconds;
    EXPECT_GT(at[1], 15.0);
    EXPECT_LE(at[1], 1.5 * Minute) << "the second shop within about a minute";
    for (int k = 2; k <= 8; ++k) {
        SCOPED_TRACE(k);
        ASSERT_GT(at[k], 0.0) << "shop " << k + 1 << " in the first run";
        EXPECT_GE(at[k] - at[k - 1], 0.8 * (at[k - 1] - at[k - 2]));
    }
    EXPECT_LE(at[8], 4 * Hour) << "nine shops within the first hours";
    EXPECT_LT(at[10], 0.0) << "the last shops are out of reach of a run without resets";
}

TEST(ShippedPacing, AFirstResetDoublesTheBonusWithinAFewHours) {
    const PacingEstimate estimate = Estimate(ShippedEconomy(), AlwaysPlaying);
    EXPECT_GE(estimate.FirstDoublingResetSeconds, 1 * Hour);
    EXPECT_LE(estimate.FirstDoublingResetSeconds, 4 * Hour);
}

TEST(ShippedPacing, ResetsLeadACasualPlayerToTheTwelfthShopWithinDays) {
    const EconomyContent economy = ShippedEconomy();
    const PacingEstimate resetting = Estimate(economy, CasualWithResets);
    EXPECT_GE(resetting.FirstUnitSeconds[11], 2 * Day);
    EXPECT_LE(resetting.FirstUnitSeconds[11], 10 * Day);
    EXPECT_GE(resetting.ResetSeconds.size(), 5u);
    const PacingEstimate patient = Estimate(economy, CasualWithoutResets);
    EXPECT_LT(patient.FirstUnitSeconds[11], 0.0) << "without resets not within two weeks";
}

// A player who resets whenever the reset badge lights: runs grow longer once
// the multiplier has grown, so the resets thin out and the twelfth shop takes
// days.
TEST(ShippedPacing, ResettingWheneverItDoublesTheBonusDoesNotSnowball) {
    const PacingEstimate estimate = Estimate(ShippedEconomy(), AlwaysResetting);
    auto resetsBetween = [&](double from, double to) {
        int count = 0;
        for (const double at : estimate.ResetSeconds) {
            count += at >= from && at < to ? 1 : 0;
        }
        return count;
    };
    const int firstWeek = resetsBetween(0.0, 7 * Day);
    EXPECT_GE(firstWeek, 6);
    EXPECT_LE(resetsBetween(1 * Day, 2 * Day), 6) << "a few resets a day after the first";
    EXPECT_LT(2 * resetsBetween(7 * Day, 14 * Day), firstWeek) << "and fewer as the game goes on";
    EXPECT_GE(estimate.FirstUnitSeconds[11], 1.5 * Day);
    EXPECT_LE(estimate.FirstUnitSeconds[11], 7 * Day);
}

}  // namespace
}  // namespace rue
