#include "game/BigFloat/PowersOfTen.h"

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

PowersOfTen::Tables PowersOfTen::Build() {
    Tables tables;
    for (std::uint32_t binade = 1; binade < 255; ++binade) {
        const std::uint32_t first = binade << 23;
        const std::uint32_t last = first | 0x7FFFFFu;
        const std::int32_t low = FloorOfLog10(FromBits(first));
        tables.floorLog10[binade] = low;
        // A binade spans a factor of two, so it crosses at most one power of
        // ten: find the first float past it by bisection.
        if (FloorOfLog10(FromBits(last)) == low) {
            tables.nextDecadeBits[binade] = 0xFFFFFFFFu;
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
        tables.nextDecadeBits[binade] = above;
    }
    for (std::int32_t p = TableMin; p <= TableMax; ++p) {
        tables.pow10[static_cast<std::size_t>(p - TableMin)] = LibraryPow10(static_cast<float>(p));
    }
    // Normalised magnitudes start at 1.0, or a hair below it if log10f
    // rounds a float just under 1 up to 0; they end where log10f reaches 1,
    // in the binade from 8 to 16.
    const bool zeroBelowOne =
        tables.floorLog10[126] == -1 && tables.nextDecadeBits[126] != 0xFFFFFFFFu;
    tables.normalLow = zeroBelowOne ? FromBits(tables.nextDecadeBits[126]) : 1.0f;
    tables.normalHigh = FromBits(tables.nextDecadeBits[130]);
    Comparison& comparison = tables.comparison;
    comparison.lowBits = std::bit_cast<std::uint32_t>(tables.normalLow);
    comparison.spanBits = std::bit_cast<std::uint32_t>(tables.normalHigh) - comparison.lowBits;
    const float tenth = tables.pow10[static_cast<std::size_t>(-1 - TableMin)];
    const float ten = tables.pow10[static_cast<std::size_t>(1 - TableMin)];
    const float infinity = std::numeric_limits<float>::infinity();
    comparison.leftFactor = {0.0f, tenth, 1.0f, 1.0f, 1.0f};
    comparison.rightDivisor = {1.0f, 1.0f, 1.0f, ten, infinity};
    return tables;
}

}  // namespace rue
