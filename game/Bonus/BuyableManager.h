#pragma once

#include "game/BigFloat/BigFloat.h"
#include "game/DataAssets/Enums.h"

namespace rue {

// A manager for sale: once bought (once per run) it keeps its shop cycling on
// its own, also while the game is closed. The purchased flag is run-time state.
class BuyableManager {
public:
    // `generator` must be one of the twelve shops (the content loader insists).
    BuyableManager(GeneratorType generator, BigFloat price)
        : _generator(generator), _price(price) {}

    // The shop the manager runs.
    GeneratorType Generator() const { return _generator; }
    // Price in money.
    const BigFloat& Price() const { return _price; }

    bool IsPurchased() const { return _isPurchased; }
    void SetIsPurchased(bool value) { _isPurchased = value; }

private:
    GeneratorType _generator;
    BigFloat _price;
    bool _isPurchased = false;
};

}  // namespace rue
