#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "game/BigFloat/BigFloat.h"
#include "game/Generators/LevelMultiplier.h"

namespace rue {

// The milestones of one shop, in the designer's order (ascending levels; the
// content loader insists). Several milestones may share a level, for example
// a profit and a speed milestone.
class LevelMultipliers {
public:
    explicit LevelMultipliers(std::vector<LevelMultiplier> multipliers)
        : _multipliers(std::move(multipliers)) {}

    // The list itself, in stored order (the milestones menu shows it).
    const std::vector<LevelMultiplier>& Multipliers() const { return _multipliers; }

    // Product of the `Profit` milestones whose level is at most `level`; 1 if none.
    BigFloat GetProfitMultiplierForLevel(std::int32_t level) const;
    // Product of the `Speed` milestones whose level is at most `level`; 1 if none.
    BigFloat GetSpeedMultiplierForLevel(std::int32_t level) const;

    // Whether a milestone of any type lies above `currentLevel`, writing the
    // lowest such level to `nextLevel`. At level 0 the answer is false with
    // `nextLevel` = 1 (the first unit is the next goal); at or past the last
    // milestone, and on an empty list, false with `nextLevel` = 0.
    bool GetNextBonusLevel(std::int32_t currentLevel, std::int32_t& nextLevel) const;

    // Whether a milestone of any type lies at or below `currentLevel`, writing
    // the highest such level to `previousLevel` (0 when there is none).
    bool GetPreviousBonusLevel(std::int32_t currentLevel, std::int32_t& previousLevel) const;

private:
    BigFloat ProductFor(::rue::MultiplierType type, std::int32_t level) const;

    std::vector<LevelMultiplier> _multipliers;
    // The last product asked for, per multiplier type (profit, speed): a
    // shop asks for the same level every frame until it buys. Any level may
    // be asked for, a negative one included, so none stands for "nothing
    // kept yet".
    struct CachedProduct {
        bool known = false;
        std::int32_t level = 0;
        BigFloat product;
    };
    mutable CachedProduct _cached[2];
};

}  // namespace rue
