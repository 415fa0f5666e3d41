#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace rue {

// The two single-precision functions normalisation spends its time in,
// floor(log10f(|x|)) and powf(10, p), answered from tables that give exactly
// what the library functions give (the tables are filled by those very
// functions, and a test checks the logarithm over every float).
class PowersOfTen {
public:
    // Exponents whose power of ten is tabulated; beyond them powf gives 0 or
    // infinity, and `Pow` calls it.
    static constexpr std::int32_t TableMin = -64;
    static constexpr std::int32_t TableMax = 64;

    // What normalising the floats of one binary exponent (one binade, 2^b to
    // 2^(b+1)) takes. A binade spans a factor of two, so it holds at most one
    // power of ten.
    struct Binade {
        // floor(log10f) of the binade's smallest float.
        std::int32_t floorLog10 = 0;
        // The bits of the binade's first float whose floor(log10f) is one
        // more, or a value no float reaches when there is none.
        std::uint32_t nextDecadeBits = 0xFFFFFFFFu;
        // Pow(floorLog10) and Pow(floorLog10 + 1): the divisors that bring a
        // float below and from `nextDecadeBits` on into [1, 10).
        std::array<float, 2> divisors{};
    };

    // The binade of a normal (neither zero nor subnormal) finite float, by
    // the bits of its magnitude.
    static const Binade& BinadeOf(std::uint32_t magnitudeBits) {
        return Get().binades[magnitudeBits >> 23];
    }

    // floor(log10f(|x|)) for finite non-zero x, as the library's log10f gives
    // it. Always between -45 and 38.
    static std::int32_t FloorLog10(float x) {
        const std::uint32_t bits = std::bit_cast<std::uint32_t>(x) & 0x7FFFFFFFu;
        if (bits >> 23 == 0) {
            return FloorLog10Subnormal(x);
        }
        const Binade& binade = BinadeOf(bits);
        return binade.floorLog10 + (bits >= binade.nextDecadeBits ? 1 : 0);
    }

    // powf(10, (float)p), as the library's powf gives it.
    static float Pow(std::int32_t p) {
        if (p >= TableMin && p <= TableMax) {
            return Get().pow10[static_cast<std::size_t>(p - TableMin)];
        }
        return std::pow(10.0f, static_cast<float>(p));
    }

    // The magnitudes that normalisation leaves unchanged: floor(log10f(|m|))
    // is 0 exactly for |m| in [NormalLow(), NormalHigh()).
    static float NormalLow() { return Get().normalLow; }
    static float NormalHigh() { return Get().normalHigh; }

    // The mantissas whose comparison the fields decide (see
    // BigFloat::CompareTo): |m| qualifies when its bits less `lowBits` are
    // below `spanBits`. That is [1, 10) within the normal range, provided a
    // shift by one place (over Pow(1), times Pow(-1)) takes every one of them
    // below 1, as it does with a correctly rounded powf; if the library's
    // powers did not, the span is 0 and every comparison subtracts.
    // Read without a check that the tables are built: before they are (only
    // while other static objects are constructed) it reads as the span 0,
    // slower but with the same answers.
    struct Comparison {
        std::uint32_t lowBits = 0;
        std::uint32_t spanBits = 0;
    };
    static const Comparison& ForComparison() { return _comparison; }

private:
    struct Tables {
        // By the binary exponent field; the first and the last (subnormals,
        // infinities and NaN) are not used.
        std::array<Binade, 256> binades{};
        std::array<float, TableMax - TableMin + 1> pow10{};
        float normalLow = 0.0f;
        float normalHigh = 0.0f;
        Comparison comparison;
    };

    static const Comparison _comparison;

    static const Tables& Get() {
        static const Tables tables = Build();
        return tables;
    }
    static Tables Build();
    static std::int32_t FloorLog10Subnormal(float x);
};

}  // namespace rue
