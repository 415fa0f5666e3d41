/*
 * Answers what a shop's milestones are worth at a level and which milestone levels surround it.
 * Both multiplier getters go through ProductFor, which keeps its last result per type; the two
 * level searches scan the whole list each time and do not rely on its order.
 */
#include "game/DataAssets/LevelMultipliers.h"

#include <algorithm>
#include <limits>

namespace rue {

BigFloat LevelMultipliers::GetProfitMultiplierForLevel(std::int32_t level) const {
    return ProductFor(MultiplierType::Profit, level);
}

BigFloat LevelMultipliers::GetSpeedMultiplierForLevel(std::int32_t level) const {
    return ProductFor(MultiplierType::Speed, level);
}

BigFloat LevelMultipliers::ProductFor(::rue::MultiplierType type, std::int32_t level) const {
    const int slot = type == MultiplierType::Profit ? 0 : type == MultiplierType::Speed ? 1 : -1;
    // Type and level are enough to identify a kept product because no method changes the
    // milestones after construction. Another level replaces the kept one.
    if (slot >= 0 && _cached[slot].known && _cached[slot].level == level) {
        return _cached[slot].product;
    }
    BigFloat product(1.0f);
    for (const LevelMultiplier& milestone : _multipliers) {
        // Milestones add up by multiplication: x2 at level 10 and x3 at level 25 give 2 at level
        // 24 and 6 at level 25.
        if (milestone.Level() <= level && milestone.MultiplierType() == type) {
            product = product * BigFloat(milestone.Multiplier());
        }
    }
    if (slot >= 0) {
        _cached[slot] = {true, level, product};
    }
    return product;
}

bool LevelMultipliers::GetNextBonusLevel(std::int32_t currentLevel, std::int32_t& nextLevel) const {
    if (currentLevel == 0) {
        nextLevel = 1;
        return false;
    }
    bool found = false;
    std::int32_t lowestAbove = std::numeric_limits<std::int32_t>::max();
    for (const LevelMultiplier& milestone : _multipliers) {
        // Strictly above here, but at or below in GetPreviousBonusLevel: with milestones at 10 and
        // 25, level 10 has 25 as next and 10 as previous.
        if (milestone.Level() > currentLevel) {
            lowestAbove = std::min(lowestAbove, milestone.Level());
            found = true;
        }
    }
    nextLevel = found ? lowestAbove : 0;
    return found;
}

bool LevelMultipliers::GetPreviousBonusLevel(std::int32_t currentLevel,
                                             std::int32_t& previousLevel) const {
    bool found = false;
    std::int32_t highestAtOrBelow = std::numeric_limits<std::int32_t>::min();
    for (const LevelMultiplier& milestone : _multipliers) {
        if (milestone.Level() <= currentLevel) {
            highestAtOrBelow = std::max(highestAtOrBelow, milestone.Level());
            found = true;
        }
    }
    previousLevel = found ? highestAtOrBelow : 0;
    return found;
}

}  // namespace rue
