#pragma once

#include "game/BigFloat/BigFloat.h"
#include "game/DataAssets/Enums.h"

namespace rue {

// An upgrade offered for purchase: it multiplies the profit or speed of one
// shop (or of all shops), or raises the bonus per reputation point. Copied
// by value; the purchased flag is run-time state.
class BuyableBonus {
public:
    BuyableBonus(GeneratorType generatorType, float multiplier,
                 ::rue::MultiplierType multiplierType, BigFloat price)
        : _generator(generatorType),
          _multiplier(multiplier),
          _multiplierType(multiplierType),
          _price(price) {}

    // The shop it applies to, or `All`.
    GeneratorType Generator() const { return _generator; }
    // The factor (profit, speed) or, for reputation, the fraction added to the
    // bonus per reputation point (0.1 is shown as + 10%).
    float Multiplier() const { return _multiplier; }
    ::rue::MultiplierType MultiplierType() const { return _multiplierType; }
    // Price in money.
    const BigFloat& Price() const { return _price; }

    bool IsPurchased() const { return _isPurchased; }
    void SetIsPurchased(bool value) { _isPurchased = value; }

private:
    GeneratorType _generator;
    float _multiplier;
    ::rue::MultiplierType _multiplierType;
    BigFloat _price;
    bool _isPurchased = false;
};

}  // namespace rue
