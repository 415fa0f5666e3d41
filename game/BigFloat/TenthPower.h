#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

namespace rue {

// x^10 in single precision exactly as the library's powf(x, 10) gives it:
// the step that large powers are made of, once per factor of ten of the
// exponent. A test compares the two on every float.
class TenthPower {
public:
    // The mantissas of normalised numbers, [1, 10), take the short way; any
    // other x is handed to powf.
    //
    // In double precision x^2 is exact and the three further products are
    // rounded, so y carries a relative error below 2^-50 while a float keeps
    // 24 bits: rounded to float, y gives the correctly rounded x^10 unless
    // x^10 lies within that error of a halfway point between two floats.
    // powf is not correctly rounded there either: it rounds a few values
    // within 1/500 of a unit in the last place of a halfway point the other
    // way. So where y lies within 1/32 of a unit of a halfway point, about
    // one x in sixteen, powf itself answers; everywhere else both give the
    // correctly rounded value.
    static float Of(float x) {
        if (!(x >= 1.0f && x < 10.0f)) {
            return std::pow(x, 10.0f);
        }
        const double d = x;
        const double d2 = d * d;
        const double d4 = d2 * d2;
        const double y = d4 * d4 * d2;
        // The 29 bits of y's significand below a float's last bit, against
        // their halfway point.
        constexpr int Dropped = 52 - 23;
        constexpr std::uint64_t Half = std::uint64_t{1} << (Dropped - 1);
        const std::uint64_t below = std::bit_cast<std::uint64_t>(y) & ((Half << 1) - 1);
        const std::uint64_t distance = below > Half ? below - Half : Half - below;
        if (distance < (Half >> 4)) [[unlikely]] {
            return std::pow(x, 10.0f);
        }
        return static_cast<float>(y);
    }
};

}  // namespace rue
