/*
 * Prices form a geometric series: CostNext gives one term, Cost sums a run of terms, and MaxToBuy
 * solves that sum for the count. A change to the series must therefore reach all three. Production
 * stands apart and is linear in the owned count.
 */
#include "game/BigFloat/Incremental.h"

#include <cmath>
#include <limits>

namespace rue {

BigFloat Incremental::CostNext(BigFloat costBase, BigFloat rate, std::int32_t owned) {
    return costBase * rate.Pow(static_cast<float>(owned));
}

BigFloat Incremental::Production(BigFloat baseProduction, std::int32_t owned,
                                 BigFloat multipliers) {
    return (BigFloat(static_cast<float>(owned)) * baseProduction) * multipliers;
}

BigFloat Incremental::Cost(std::int32_t count, BigFloat costBase, BigFloat rate,
                           std::int32_t owned) {
    const BigFloat one(1.0);
    const BigFloat a = rate.Pow(static_cast<float>(count));
    const BigFloat s = a - one;
    const BigFloat p = rate.Pow(static_cast<float>(owned));
    const BigFloat d = rate - one;
    // Each operation rounds, so regrouping these steps can change the last bits. With base 5, rate
    // 2, owned 1 and count 3: 7 x 2 / 1 x 5 = 70, which is 10 + 20 + 40.
    const BigFloat m = s * p;
    const BigFloat q = m / d;
    return costBase * q;
}

std::int32_t Incremental::MaxToBuy(BigFloat costBase, BigFloat rate, std::int32_t owned,
                                   BigFloat availableMoney) {
    const BigFloat one(1.0);
    const BigFloat s = rate - one;
    const BigFloat m = availableMoney * s;
    const BigFloat p = rate.Pow(static_cast<float>(owned));
    const BigFloat c = costBase * p;
    const BigFloat q = m / c;
    // Inverts Cost: money 70 in that example gives 70 / 10 + 1 = 8, and log 8 / log 2 is 3 before
    // rounding.
    const BigFloat q1 = q + one;
    const BigFloat l1 = q1.Log10();
    const BigFloat l2 = rate.Log10();
    const float r = static_cast<float>(l1 / l2);
    // A negative amount gives a negative logarithm and NaN a NaN one: neither
    // buys anything. For r >= 0 the floor is the truncation.
    if (!(r >= 0.0f)) {
        return 0;
    }
    // 2^31 is the first float too large for the cast, which would be undefined from there on.
    if (r >= 2147483648.0f) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(r);
}

}  // namespace rue
