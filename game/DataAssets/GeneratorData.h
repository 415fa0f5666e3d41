#pragma once

#include <utility>

#include "game/BigFloat/BigFloat.h"
#include "game/DataAssets/LevelMultipliers.h"

namespace rue {

// The tuning of one shop: its milestones and the four figures its prices,
// cycle and production are computed from. Immutable once loaded.
class GeneratorData {
public:
    GeneratorData(::rue::LevelMultipliers levelMultipliers, BigFloat initialCost, BigFloat rate,
                  BigFloat initialTimer, BigFloat initialProduction)
        : _levelMultipliers(std::move(levelMultipliers)),
          _initialCost(initialCost),
          _rate(rate),
          _initialTimer(initialTimer),
          _initialProduction(initialProduction) {}

    // The shop's milestones.
    const ::rue::LevelMultipliers& LevelMultipliers() const { return _levelMultipliers; }
    // Price of the first unit, in money.
    const BigFloat& InitialCost() const { return _initialCost; }
    // Price growth per unit owned (greater than 1).
    const BigFloat& Rate() const { return _rate; }
    // Cycle duration in seconds before speed multipliers.
    const BigFloat& InitialTimer() const { return _initialTimer; }
    // Money produced per unit per cycle before profit multipliers.
    const BigFloat& InitialProduction() const { return _initialProduction; }

private:
    ::rue::LevelMultipliers _levelMultipliers;
    BigFloat _initialCost;
    BigFloat _rate;
    BigFloat _initialTimer;
    BigFloat _initialProduction;
};

}  // namespace rue
