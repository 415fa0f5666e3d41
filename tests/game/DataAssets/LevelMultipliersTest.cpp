/*
 * Checks how a list of level milestones answers two kinds of question: which milestone lies next
 * to a level, and what the milestones reached so far multiply up to. The neighbour queries return
 * whether one was found and write the level through a reference, also when none was found. The
 * products start from 1 and take in only the milestones of the type asked for.
 */
#include "game/DataAssets/LevelMultipliers.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace rue {
namespace {

// Milestones at 10, 25 (a profit and a speed one) and 50.
LevelMultipliers Milestones() {
    // Level 25 appears twice on purpose, so the tests can see that a shared level is one goal but
    // two multipliers.
    return LevelMultipliers({
        LevelMultiplier(10, 3.0f, MultiplierType::Profit),
        LevelMultiplier(25, 2.0f, MultiplierType::Profit),
        LevelMultiplier(25, 2.0f, MultiplierType::Speed),
        LevelMultiplier(50, 5.0f, MultiplierType::Speed),
    });
}

// One row of the neighbour queries: the level asked about, the expected answer and the expected
// output, which matters even when nothing is found.
struct LevelCase {
    std::int32_t current;
    bool found;
    std::int32_t level;
};

TEST(LevelMultipliers, NextBonusLevel) {
    const LevelMultipliers milestones = Milestones();
    const LevelCase cases[] = {
        {0, false, 1},  // no unit yet: the first unit is the goal, whatever lies at 1
        {9, true, 10},  {10, true, 25}, {24, true, 25},
        {25, true, 50}, {50, false, 0},  // the last milestone reached
        {70, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        // A value no query gives, so an output left unwritten would be noticed.
        std::int32_t next = -99;
        // The next milestone is strictly above the current level: 9 gives 10, but 10 already gives
        // 25.
        EXPECT_EQ(milestones.GetNextBonusLevel(c.current, next), c.found);
        EXPECT_EQ(next, c.level);
    }
}

TEST(LevelMultipliers, PreviousBonusLevel) {
    const LevelMultipliers milestones = Milestones();
    const LevelCase cases[] = {
        {0, false, 0},  {9, false, 0},  {10, true, 10},  // a milestone at the level counts
        {24, true, 10}, {25, true, 25}, {49, true, 25}, {70, true, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        std::int32_t previous = -99;
        // Here the level itself counts, unlike in the forward search: 25 gives 25, and 24 falls
        // back to 10.
        EXPECT_EQ(milestones.GetPreviousBonusLevel(c.current, previous), c.found);
        EXPECT_EQ(previous, c.level);
    }
}

TEST(LevelMultipliers, ProductsOfReachedMilestonesByType) {
    const LevelMultipliers milestones = Milestones();
    struct ProductCase {
        std::int32_t level;
        float profit;
        float speed;
    };
    // Factors of one type multiply: profit at 25 is 3 x 2 = 6, and speed at 50 is 2 x 5 = 10.
    // Beyond the last milestone nothing changes any more.
    const ProductCase cases[] = {
        {-1, 1.0f, 1.0f},  // asked first: a negative level, as a save may hold
        {0, 1.0f, 1.0f},  {9, 1.0f, 1.0f},   {10, 3.0f, 1.0f},
        {24, 3.0f, 1.0f}, {25, 6.0f, 2.0f},  // profit and speed sharing a level both count
        {49, 6.0f, 2.0f}, {50, 6.0f, 10.0f}, {5000, 6.0f, 10.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        const BigFloat profit = milestones.GetProfitMultiplierForLevel(c.level);
        const BigFloat speed = milestones.GetSpeedMultiplierForLevel(c.level);
        EXPECT_EQ(profit.CompareTo(BigFloat(c.profit)), 0) << profit.ToString();
        EXPECT_EQ(speed.CompareTo(BigFloat(c.speed)), 0) << speed.ToString();
    }
}

TEST(LevelMultipliers, ReputationMilestonesMarkLevelsButGrantNothing) {
    const LevelMultipliers milestones({
        LevelMultiplier(25, 2.0f, MultiplierType::Profit),
        LevelMultiplier(40, 7.0f, MultiplierType::Reputation),
    });
    // The factor 7 at level 40 has been passed, yet it appears in neither product.
    EXPECT_EQ(milestones.GetProfitMultiplierForLevel(100).CompareTo(BigFloat(2.0f)), 0);
    EXPECT_EQ(milestones.GetSpeedMultiplierForLevel(100).CompareTo(BigFloat(1.0f)), 0);
    std::int32_t level = 0;
    // The neighbour queries ignore the type, so the reputation milestone is still found from both
    // sides.
    EXPECT_TRUE(milestones.GetNextBonusLevel(30, level));
    EXPECT_EQ(level, 40);
    EXPECT_TRUE(milestones.GetPreviousBonusLevel(45, level));
    EXPECT_EQ(level, 40);
}

TEST(LevelMultipliers, EmptyListHasNoMilestoneEitherWay) {
    // Content never has an empty list; the queries still answer sensibly.
    const LevelMultipliers none({});
    std::int32_t level = -99;
    // Level 0 keeps its special answer of 1 even with no milestones; from level 5 the output is 0,
    // as after the last milestone of a longer list.
    EXPECT_FALSE(none.GetNextBonusLevel(0, level));
    EXPECT_EQ(level, 1);
    EXPECT_FALSE(none.GetNextBonusLevel(5, level));
    EXPECT_EQ(level, 0);
    EXPECT_FALSE(none.GetPreviousBonusLevel(5, level));
    EXPECT_EQ(level, 0);
    // A product over nothing is 1, so callers can multiply by it without a special case.
    EXPECT_EQ(none.GetProfitMultiplierForLevel(5).CompareTo(BigFloat(1.0f)), 0);
}

}  // namespace
}  // namespace rue
