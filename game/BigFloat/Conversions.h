#pragma once

#include <bit>
#include <cstdint>
#include <utility>

#include "game/BigFloat/BigFloat.h"

namespace rue {

// An amount as an exact key: the bits of its mantissa and its exponent. Two
// amounts with the same key always read the same; 0 and -0 differ, and a NaN
// matches the same NaN.
using AmountKey = std::pair<std::uint32_t, std::int32_t>;
inline AmountKey KeyOf(BigFloat amount) {
    return {std::bit_cast<std::uint32_t>(amount.Value()), amount.Exponent()};
}

// Whether two amounts are the same bit for bit (see AmountKey).
inline bool SameBits(BigFloat a, BigFloat b) {
    return KeyOf(a) == KeyOf(b);
}

// An amount as a double, for tools and for arithmetic that outgrows a float:
// the mantissa times 10^exponent as std::pow gives it. Exponents beyond
// +-300 give infinity (with the mantissa's sign) and 0; a zero mantissa
// gives 0 and a NaN one NaN.
double ToDouble(BigFloat amount);

}  // namespace rue
