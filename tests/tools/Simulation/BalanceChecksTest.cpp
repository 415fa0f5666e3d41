#include "tools/Simulation/BalanceChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/tools/Simulation/ShippedGameContent.h"

namespace rue {
namespace {

bool Mentions(const std::vector<std::string>& errors, const std::string& part) {
    return std::any_of(errors.begin(), errors.end(),
                       [&](const std::string& e) { return e.find(part) != std::string::npos; });
}

std::string Joined(const std::vector<std::string>& errors) {
    std::string all;
    for (const std::string& e : errors) {
        all += e + "\n";
    }
    return all;
}

TEST(BalanceChecksTest, TheShippedEconomyPassesWithShortWaits) {
    const BalanceReport report = CheckBalance(ShippedGameContent());
    EXPECT_TRUE(report.Errors.empty()) << Joined(report.Errors);
    EXPECT_NEAR(report.PlayedSeconds, 3 * 86400.0, 1e-3);
    for (const UnitWait& wait : report.LongestWaits) {
        EXPECT_GT(wait.Seconds, 0.0);
        EXPECT_LE(wait.Seconds, 86400.0);
    }
}

TEST(BalanceChecksTest, TwoMilestonesOfOneTypeAtOneLevelAreASlip) {
    EconomyContent economy = ShippedGameContent().Economy;
    auto& milestones = economy.Shops[2].Milestones;  // wine
    // Level 500 holds a profit and a speed milestone: allowed.
    std::vector<std::string> errors;
    CheckMilestoneOrder(economy, errors);
    EXPECT_TRUE(errors.empty()) << Joined(errors);

    milestones.insert(milestones.begin() + 1, milestones[0]);
    CheckMilestoneOrder(economy, errors);
    ASSERT_EQ(errors.size(), 1u) << Joined(errors);
    EXPECT_EQ(errors[0].rfind("content/economy.json: Wine.milestones[1]: a ", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find("at level " + std::to_string(milestones[0].Level())),
              std::string::npos);
}

TEST(BalanceChecksTest, ACycleBelowAFrameNeedsAManagerForTheFastState) {
    EconomyContent economy = ShippedGameContent().Economy;
    std::vector<std::string> errors;
    CheckFastCycles(economy, 1.0 / 60.0, errors);
    EXPECT_TRUE(errors.empty()) << Joined(errors);

    // At full speed the bakery cycles far below a frame; without its manager
    // it could never show the fast state.
    std::erase_if(economy.Managers,
                  [](const BuyableManager& m) { return m.Generator() == GeneratorType::Bakery; });
    CheckFastCycles(economy, 1.0 / 60.0, errors);
    ASSERT_EQ(errors.size(), 1u) << Joined(errors);
    EXPECT_EQ(errors[0].rfind("content/economy.json: Bakery: at full speed a cycle lasts ", 0), 0u)
        << errors[0];
}

TEST(BalanceChecksTest, AShopOutOfReachOrAWallIsReported) {
    GameContent content = ShippedGameContent();
    BalanceCheckSettings settings;
    settings.PlaySeconds = 6 * 3600.0;
    // Every shop from the macarons on 10^15 times dearer: the street stops at wine.
    for (std::size_t shop = 3; shop < 12; ++shop) {
        ShopContent& tuning = content.Economy.Shops[shop];
        tuning.InitialCost = tuning.InitialCost * BigFloat(1.0f, 15);
    }
    BalanceReport report;
    CheckWaits(content, settings, report);
    EXPECT_TRUE(Mentions(report.Errors,
                         "content/economy.json: Macarons: the optimal player never "
                         "afforded its first unit in 6.0 h of play"))
        << Joined(report.Errors);
    EXPECT_TRUE(Mentions(report.Errors, "content/economy.json: Jewelry: "));
    EXPECT_FALSE(Mentions(report.Errors, "Cheese"));

    // A limit the shipped economy cannot meet turns its longest wait into an error.
    settings.LongestWaitSeconds = 30.0;
    BalanceReport strict;
    CheckWaits(ShippedGameContent(), settings, strict);
    EXPECT_TRUE(Mentions(strict.Errors, ": the optimal player saved ")) << Joined(strict.Errors);
}

TEST(BalanceChecksTest, AValueThatOverflowsEveryFrameIsReportedOnceWithItsCount) {
    GameContent content = ShippedGameContent();
    // A speed milestone of 3e38 at the bakery's 25th unit: its cycle becomes
    // too short to count in ticks, and every frame after fails.
    auto& milestones = content.Economy.Shops[0].Milestones;
    milestones[0] = LevelMultiplier(milestones[0].Level(), 3e38f, MultiplierType::Speed);
    BalanceCheckSettings settings;
    settings.PlaySeconds = 3600.0;
    BalanceReport report;
    CheckWaits(content, settings, report);
    ASSERT_EQ(report.Errors.size(), 1u) << Joined(report.Errors);
    EXPECT_TRUE(report.Errors[0].starts_with("content: the optimal player's game reported "));
    EXPECT_NE(report.Errors[0].find(" times: rue::Generator.Update on 'Bakery': "),
              std::string::npos)
        << report.Errors[0];
}

}  // namespace
}  // namespace rue
