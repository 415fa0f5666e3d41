#include "game/BigFloat/PowersOfTen.h"

#include <algorithm>

namespace rue {
namespace {

// The library calls themselves, kept out of reach of compile-time folding
// (which would use a different, correctly rounded evaluation).
float LibraryLog10(float x) {
    volatile float input = x;
    return std::log10(input);
}

float LibraryPow10(float p) {
    volatile float input = p;
    return std::pow(10.0f, input);
}

std::int32_t FloorOfLog10(float x) {
    return static_cast<std::int32_t>(std::floor(LibraryLog10(std::fabs(x))));
}

float FromBits(std::uint32_t bits) {
    return std::bit_cast<float>(bits);
}

}  // namespace

std::int32_t PowersOfTen::FloorLog10Subnormal(float x) {
    return FloorOfLog10(x);
}

const PowersOfTen::Comparison PowersOfTen::_comparison = PowersOfTen::Get().comparison;

PowersOfTen::Tables PowersOfTen::Build() {
    Tables tables;
    for (std::int32_t p = TableMin; p <= TableMax; ++p) {
        tables.pow10[static_cast<std::size_t>(p - TableMin)] = LibraryPow10(static_cast<float>(p));
    }
    const auto pow10 = [&tables](std::int32_t p) {
        return tables.pow10[static_cast<std::size_t>(p - TableMin)];
    };
    for (std::uint32_t b = 1; b < 255; ++b) {
        Binade& binade = tables.binades[b];
        const std::uint32_t first = b << 23;
        const std::uint32_t last = first | 0x7FFFFFu;
        const std::int32_t low = FloorOfLog10(FromBits(first));
        binade.floorLog10 = low;
        binade.divisors = {pow10(low), pow10(low + 1)};
        // A binade spans a factor of two, so it crosses at most one power of
        // ten: find the first float past it by bisection.
        if (FloorOfLog10(FromBits(last)) == low) {
            continue;
        }
        std::uint32_t below = first;  // still `low`
        std::uint32_t above = last;   // already past
        while (above - below > 1) {
            const std::uint32_t middle = below + (above - below) / 2;
            if (FloorOfLog10(FromBits(middle)) == low) {
                below = middle;
            } else {
                above = middle;
            }
        }
        binade.nextDecadeBits = above;
    }
    // Normalised magnitudes start at 1.0, or a hair below it if log10f
    // rounds a float just under 1 up to 0; they end where log10f reaches 1,
    // in the binade from 8 to 16.
    const Binade& belowOne = tables.binades[126];
    const bool zeroBelowOne = belowOne.floorLog10 == -1 && belowOne.nextDecadeBits != 0xFFFFFFFFu;
    tables.normalLow = zeroBelowOne ? FromBits(belowOne.nextDecadeBits) : 1.0f;
    tables.normalHigh = FromBits(tables.binades[130].nextDecadeBits);
    const float low = std::max(tables.normalLow, 1.0f);
    const float high = std::min(tables.normalHigh, 10.0f);
    const float largest = std::nextafter(high, 0.0f);
    if (largest / pow10(1) < low && pow10(-1) * largest < low) {
        tables.comparison.lowBits = std::bit_cast<std::uint32_t>(low);
        tables.comparison.spanBits = std::bit_cast<std::uint32_t>(high) - tables.comparison.lowBits;
    }
    return tables;
}

}  // namespace rue
