/*
 * Runs the economy content that ships with the game through the pacing estimate and holds the
 * times it gives to fixed ranges. Each test loads the content, picks one or more play scenarios
 * and looks at when shops are first reached or when a reset pays off.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/Balance/PacingEstimate.h"
#include "game/Content/EconomyLoader.h"

namespace rue {
namespace {

constexpr double Minute = 60.0;
constexpr double Hour = 3600.0;
constexpr double Day = 86400.0;

EconomyContent ShippedEconomy() {
    ContentReport report("content/economy.json");
    auto economy = LoadEconomyFile(std::string(RUE_SOURCE_DIR) + "/content/economy.json", report);
    EXPECT_TRUE(economy) << (report.Errors().empty() ? "" : report.Errors().front());
    // A failed load is reported above with its first error. The empty economy lets the test run on
    // to its own checks instead of reading a missing value.
    return economy ? std::move(*economy) : EconomyContent{};
}

PacingEstimate Estimate(const EconomyContent& economy, PacingScenarioIndex which) {
    const PacingScenario& scenario = PacingScenarios()[which];
    return EstimatePacing(economy, scenario.Pattern, scenario.HorizonSeconds);
}

// The pacing the economy content is tuned for (content/README.md): a change
// to the content that breaks one of these needs a deliberate new tuning.
TEST(ShippedPacing, EachShopTakesNoticeablyLongerThanTheOneBefore) {
    const PacingEstimate estimate = Estimate(ShippedEconomy(), AlwaysPlaying);
    // Counted from zero, so at[1] is the second shop and at[11] the twelfth.
    const auto& at = estimate.FirstUnitSeconds;
    EXPECT_GT(at[1], 15.0);
    EXPECT_LE(at[1], 1.5 * Minute) << "the second shop within about a minute";
    for (int k = 2; k < PacingEstimate::ShopCount; ++k) {
        SCOPED_TRACE(k);
        ASSERT_GT(at[k], 0.0) << "shop " << k + 1 << " not reached in two days of play";
        // The wait for a shop is at least a quarter longer than the wait before it. With at[0] = 0
        // and at[1] = 60, the third shop may not come before 60 + 75 = 135 s.
        EXPECT_GE(at[k] - at[k - 1], 1.25 * (at[k - 1] - at[k - 2]));
    }
    EXPECT_GE(at[11], 12 * Hour) << "the twelfth shop is no afternoon's work";
}

TEST(ShippedPacing, AFirstResetDoublesTheBonusWithinAFewHours) {
    const PacingEstimate estimate = Estimate(ShippedEconomy(), AlwaysPlaying);
    EXPECT_GE(estimate.FirstDoublingResetSeconds, 1 * Hour);
    EXPECT_LE(estimate.FirstDoublingResetSeconds, 4 * Hour);
}

TEST(ShippedPacing, TheTwelfthShopComesWithinDays) {
    const EconomyContent economy = ShippedEconomy();
    const PacingEstimate resetting = Estimate(economy, CasualWithResets);
    EXPECT_GE(resetting.FirstUnitSeconds[11], 1 * Day);
    EXPECT_LE(resetting.FirstUnitSeconds[11], 4 * Day);
    // Without this, a scenario that made no reset could still meet the limits above.
    EXPECT_FALSE(resetting.ResetSeconds.empty());
    const PacingEstimate patient = Estimate(economy, CasualWithoutResets);
    // Resetting has to pay: the same casual play without it must reach the last shop later.
    EXPECT_GT(patient.FirstUnitSeconds[11], resetting.FirstUnitSeconds[11]);
    EXPECT_LE(patient.FirstUnitSeconds[11], 7 * Day);
}

}  // namespace
}  // namespace rue
