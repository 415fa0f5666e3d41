/*
 * Computes with numbers held as a float v and a power of ten e, worth v * 10^e. Arithmetic works
 * on the raw pair and hands it to Make, where Clamp brings v back to a size of about 1 to 10.
 * Exponents are added in 64 bits and cut to 32 by Wrap. FromBigFloat and ToBigFloat cross to the
 * game's type, and Same checks a result against it bit by bit.
 */
#pragma once

// The number type's formulas written out step by step with the library's
// log10f and powf, and nothing else: the reference the game's faster forms
// must match bit for bit. Only tests use it; the game has one implementation.

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "game/BigFloat/BigFloat.h"

namespace rue::literal {

// Kept out of reach of compile-time folding, which would evaluate the
// functions differently from the library.
inline float Log10(float x) {
    volatile float input = x;
    return std::log10(input);
}
inline float Pow(float x, float y) {
    volatile float base = x;
    volatile float power = y;
    return std::pow(base, power);
}

// Keeps the low 32 bits, so an exponent leaving the range wraps round without signed overflow:
// 2147483647 + 1 gives -2147483648.
inline std::int32_t Wrap(std::int64_t x) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(x)));
}

inline std::int32_t FloorToInt(float x) {
    const float f = std::floor(x);
    if (std::isnan(f)) {
        return 0;
    }
    // 2147483648.0f is 2^31, the first float above the range; the cast below would be undefined
    // from there on.
    if (f >= 2147483648.0f) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (f < -2147483648.0f) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(f);
}

struct Number {
    float v = 0.0f;
    std::int32_t e = 0;
};

inline Number Clamp(Number n) {
    if (std::fabs(n.v) < std::numeric_limits<float>::denorm_min()) {
        n.e = 0;
        return n;
    }
    if (!std::isfinite(n.v)) {
        return n;
    }
    if (std::fabs(n.v) < std::numeric_limits<float>::min()) {
        n.v *= 1e30f;
        n.e = Wrap(std::int64_t{n.e} - 30);
    }
    // 250 with e = 0 gives p = 2, hence 2.5 and e = 2.
    const std::int32_t p = FloorToInt(Log10(std::fabs(n.v)));
    n.e = Wrap(std::int64_t{n.e} + p);
    n.v = n.v / Pow(10.0f, static_cast<float>(p));
    return n;
}

inline Number Make(float v, std::int32_t e = 0) {
    return Clamp({v, e});
}

inline Number Add(Number a, Number b) {
    if (a.e > b.e) {
        const std::int32_t d = Wrap(std::int64_t{a.e} - b.e);
        // More than ten powers apart, the operand with the smaller exponent is dropped and the
        // other returned unchanged.
        if (d > 10) {
            return a;
        }
        return Make(b.v / Pow(10.0f, static_cast<float>(d)) + a.v, a.e);
    }
    const std::int32_t d = Wrap(std::int64_t{b.e} - a.e);
    if (d > 10) {
        return b;
    }
    return Make(Pow(10.0f, static_cast<float>(Wrap(-std::int64_t{d}))) * a.v + b.v, b.e);
}

inline Number Negate(Number a) {
    return Make(-a.v, a.e);
}
inline Number Subtract(Number a, Number b) {
    return Add(a, Negate(b));
}
inline Number Multiply(Number a, Number b) {
    return Make(a.v * b.v, Wrap(std::int64_t{a.e} + b.e));
}
inline Number Divide(Number a, Number b) {
    return Make(a.v / b.v, Wrap(std::int64_t{a.e} - b.e));
}

inline Number PowOf(Number x, float f) {
    if (f > 10.0f) {
        return PowOf(PowOf(x, f / 10.0f), 10.0f);
    }
    // f times x.e is split into a whole power and a rest: 2e3 to the 2.5 gives a = 2, b = 1.5, c =
    // 1, so e = 7 and 2^2.5 * 10^0.5 = 17.89, which Make turns into 1.789e8.
    const std::int32_t a = FloorToInt(f);
    const float b = (f - static_cast<float>(a)) * static_cast<float>(x.e);
    const std::int32_t c = FloorToInt(b);
    const std::int32_t e = Wrap(std::int64_t{a} * x.e + c);
    return Make(Pow(x.v, f) * Pow(10.0f, b - static_cast<float>(c)), e);
}

inline Number Log10Of(Number x) {
    return Make(Log10(x.v) + static_cast<float>(x.e));
}

inline int CompareTo(Number a, Number b) {
    const Number d = Subtract(a, b);
    if (d.v == 0.0f) {
        return 0;
    }
    // A difference ten or more powers below a counts as equal.
    if (Wrap(std::int64_t{a.e} - d.e) > 9) {
        return 0;
    }
    return d.v < 0.0f ? -1 : (d.v > 0.0f ? 1 : -1);
}

inline Number FromBigFloat(BigFloat x) {
    return {x.Value(), x.Exponent()};
}
inline BigFloat ToBigFloat(Number n) {
    return BigFloat::FromFields(n.v, n.e);
}

// Same bits, or both NaN.
inline bool SameFloat(float x, float y) {
    // Comparing bits tells 0 from -0, which == would not.
    return std::bit_cast<std::uint32_t>(x) == std::bit_cast<std::uint32_t>(y) ||
           (std::isnan(x) && std::isnan(y));
}
inline bool Same(BigFloat x, Number n) {
    return SameFloat(x.Value(), n.v) && x.Exponent() == n.e;
}

}  // namespace rue::literal
