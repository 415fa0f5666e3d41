#pragma once

#include <cstdint>

#include "game/BigFloat/BigFloat.h"

namespace rue {

// The geometric price and linear production formulas all shop purchasing
// rests on. Stateless. Counts are signed 32-bit and enter a power as floats.
// Every step is single precision, so a result can be one unit below the exact
// answer when money equals a price exactly: callers that buy re-check prices.
class Incremental {
public:
    Incremental() = delete;

    // Price of the next single unit when `owned` are owned:
    // costBase x rate^owned.
    static BigFloat CostNext(BigFloat costBase, BigFloat rate, std::int32_t owned);

    // Production of one cycle of `owned` units:
    // (owned x baseProduction) x multipliers.
    static BigFloat Production(BigFloat baseProduction, std::int32_t owned, BigFloat multipliers);

    // Total price of `count` more units, those numbered owned to
    // owned + count - 1: costBase x (rate^count - 1) x rate^owned / (rate - 1).
    // A rate of exactly 1 raises DivideByZeroError("other").
    static BigFloat Cost(std::int32_t count, BigFloat costBase, BigFloat rate, std::int32_t owned);

    // How many units `availableMoney` buys:
    // floor(log10(money x (rate - 1) / (costBase x rate^owned) + 1) / log10(rate)).
    // A rate of exactly 1 raises DivideByZeroError("other"). No money, or a
    // negative amount, buys 0.
    static std::int32_t MaxToBuy(BigFloat costBase, BigFloat rate, std::int32_t owned,
                                 BigFloat availableMoney);
};

}  // namespace rue
