#pragma once

#include <cstdint>

#include "game/DataAssets/Enums.h"

namespace rue {

// A milestone of a shop: owning `Level` units grants `Multiplier` on what
// `MultiplierType` names (profit per cycle, or speed, which divides the cycle).
class LevelMultiplier {
public:
    LevelMultiplier(std::int32_t level, float multiplier, ::rue::MultiplierType type)
        : _level(level), _multiplier(multiplier), _multiplierType(type) {}

    std::int32_t Level() const { return _level; }
    float Multiplier() const { return _multiplier; }
    ::rue::MultiplierType MultiplierType() const { return _multiplierType; }

private:
    std::int32_t _level;
    float _multiplier;
    ::rue::MultiplierType _multiplierType;
};

}  // namespace rue
