#include "tools/Balance/PacingEstimate.h"

#include <gtest/gtest.h>

#include <cmath>

namespace rue {
namespace {

// Two shops only matter: a bakery that pays 1 per second per unit and a
// cheese shop costing 100. Everything else is out of reach.
EconomyContent TinyEconomy() {
    EconomyContent economy;
    for (int k = 0; k < EconomyContent::ShopCount; ++k) {
        ShopContent& shop = economy.Shops[static_cast<std::size_t>(k)];
        shop.Type = static_cast<GeneratorType>(k + 1);
        shop.InitialCost = k == 0 ? BigFloat(10.0f) : BigFloat(1.0f, 30 + k);
        shop.Rate = BigFloat(1.5f);
        shop.InitialTimer = BigFloat(1.0f);
        shop.InitialProduction = BigFloat(1.0f);
        shop.Milestones = {LevelMultiplier(1000, 2.0f, MultiplierType::Profit)};
    }
    economy.Shops[1].InitialCost = BigFloat(100.0f);
    economy.Reputation = {BigFloat(1.0f), BigFloat(1.0f), BigFloat(0.01f)};
    return economy;
}

TEST(PacingEstimate, APlayerWhoIsAlwaysThereBuysAsSoonAsItPays) {
    PlayPattern always;
    always.ManualEfficiency = 1.0;
    always.KeepPurchases = true;
    const PacingEstimate estimate = EstimatePacing(TinyEconomy(), always, 600.0);
    ASSERT_FALSE(estimate.Purchases.empty());
    // The first purchase is the second bakery, 10 x 1.5 = 15, after 15
    // seconds of 1 per second (nothing else pays back sooner).
    const PacingPurchase& first = estimate.Purchases.front();
    EXPECT_EQ(first.What, PacingPurchase::Kind::Units);
    EXPECT_EQ(first.Shop, GeneratorType::Bakery);
    EXPECT_NEAR(first.Seconds, 15.0, 1e-3);
    EXPECT_GT(estimate.FirstUnitSeconds[1], 0.0);
    EXPECT_LT(estimate.FirstUnitSeconds[1], 600.0);
    EXPECT_EQ(estimate.FirstUnitSeconds[2], -1.0);
}

TEST(PacingEstimate, NothingIsBoughtWhileThePlayerIsAway) {
    PlayPattern visits;
    visits.SessionSeconds = 5.0;
    visits.BreakSeconds = 100.0;
    visits.ManualEfficiency = 1.0;
    visits.KeepPurchases = true;
    const PacingEstimate estimate = EstimatePacing(TinyEconomy(), visits, 1000.0);
    ASSERT_FALSE(estimate.Purchases.empty());
    for (const PacingPurchase& purchase : estimate.Purchases) {
        EXPECT_LT(std::fmod(purchase.Seconds, 105.0), 5.0 + 1e-6) << purchase.Seconds;
    }
    // A manual bakery earns only while played: five seconds of 1 per second
    // in each visit, so the first 15 is there during the third visit.
    EXPECT_GE(estimate.Purchases.front().Seconds, 210.0);
}

TEST(PacingEstimate, AResettingPlayerResetsAndKeepsReputation) {
    PlayPattern resetting;
    resetting.ManualEfficiency = 1.0;
    resetting.PrestigeRatio = 2.0;
    const PacingEstimate estimate = EstimatePacing(TinyEconomy(), resetting, 3600.0);
    ASSERT_FALSE(estimate.ResetSeconds.empty());
    EXPECT_GE(estimate.FirstDoublingResetSeconds, 0.0);
    EXPECT_LE(estimate.FirstDoublingResetSeconds, estimate.ResetSeconds.front());
    EXPECT_GT(estimate.HeldReputation, BigFloat(0.0f));
}

}  // namespace
}  // namespace rue
