/*
 * Compares PowersOfTen with the literal versions of log10, floor and pow, which stand for the
 * plain library route. The first test splits the positive finite bit patterns into parts, lets
 * RunParts work on them, and gathers counts in shared atomics and one Mismatch slot per part; the
 * totals are checked after RunParts. The second test walks the table of powers and a margin beyond
 * both ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <vector>

#include "game/BigFloat/PowersOfTen.h"
#include "tests/game/BigFloat/LiteralBigFloat.h"
#include "tests/support/Exhaustive.h"

namespace rue {
namespace {

// A part's first difference. bits stays 0 when the part found none, which is unambiguous because
// the scan starts at pattern 1.
struct Mismatch {
    std::uint32_t bits = 0;
    std::int32_t fast = 0;
    std::int32_t literal = 0;
};

// Every float bit pattern: the table's floor(log10f(|x|)) must be the
// library's, for x and -x alike. The proof also needs the step function to
// rise monotonically and to be 0 exactly on the normal range.
TEST(BigFloatPowersOfTen, FloorLog10MatchesTheLibraryOnEveryFloat) {
    const unsigned threads = testing::ExhaustiveParts();
    constexpr std::uint64_t Magnitudes = 0x7F800000u;  // every finite non-negative pattern
    std::atomic<std::uint64_t> mismatches{0};
    std::atomic<std::uint64_t> nonMonotonic{0};
    std::atomic<std::uint64_t> outsideNormalRange{0};
    std::vector<Mismatch> first(threads);
    const float low = PowersOfTen::NormalLow();
    const float high = PowersOfTen::NormalHigh();

    auto work = [&](unsigned index) {
        // 64-bit products keep Magnitudes * index from overflowing, and one part's end is the next
        // one's begin, so the ranges leave no gap and no overlap. With 4 parts, part 1 runs from
        // 0x1FE00000 to 0x3FC00000.
        const std::uint64_t begin = Magnitudes * index / threads;
        const std::uint64_t end = Magnitudes * (index + 1) / threads;
        std::uint64_t localMismatches = 0;
        std::uint64_t localNonMonotonic = 0;
        std::uint64_t localOutside = 0;
        std::int32_t previous = std::numeric_limits<std::int32_t>::min();
        // Pattern 0 is zero, whose logarithm is minus infinity, so the scan starts at 1. With a
        // stride above 1 only a sample is compared.
        for (std::uint64_t b = std::max<std::uint64_t>(begin, 1); b < end;
             b += testing::ExhaustiveStride) {
            const auto bits = static_cast<std::uint32_t>(b);
            const float x = std::bit_cast<float>(bits);
            const std::int32_t literal = literal::FloorToInt(literal::Log10(x));
            const std::int32_t fast = PowersOfTen::FloorLog10(x);
            const std::int32_t fastNegative = PowersOfTen::FloorLog10(-x);
            if (fast != literal || fastNegative != literal) {
                if (localMismatches++ == 0) {
                    first[index] = {bits, fast != literal ? fast : fastNegative, literal};
                }
            }
            if (literal < previous) {
                ++localNonMonotonic;
            }
            previous = literal;
            // Both directions count: a 0 outside [low, high) and a non-zero result inside it.
            if ((literal == 0) != (x >= low && x < high)) {
                ++localOutside;
            }
        }
        mismatches += localMismatches;
        nonMonotonic += localNonMonotonic;
        outsideNormalRange += localOutside;
    };
    testing::RunParts(threads, work);
    for (const Mismatch& m : first) {
        if (m.bits != 0) {
            ADD_FAILURE() << "bits 0x" << std::hex << m.bits << std::dec << ": table " << m.fast
                          << ", log10f " << m.literal;
        }
    }
    EXPECT_EQ(mismatches.load(), 0u);
    // Chunk borders are not compared with each other; inside a chunk the
    // sequence must never fall.
    EXPECT_EQ(nonMonotonic.load(), 0u);
    EXPECT_EQ(outsideNormalRange.load(), 0u);
    EXPECT_LE(low, 1.0f);
    EXPECT_GT(low, 0.5f);
    EXPECT_GT(high, 9.0f);
    EXPECT_LE(high, 10.0f);
}

TEST(BigFloatPowersOfTen, PowMatchesTheLibrary) {
    // Ten steps past each end also cover exponents outside the table's range.
    for (std::int32_t p = PowersOfTen::TableMin - 10; p <= PowersOfTen::TableMax + 10; ++p) {
        SCOPED_TRACE(p);
        EXPECT_TRUE(
            literal::SameFloat(PowersOfTen::Pow(p), literal::Pow(10.0f, static_cast<float>(p))));
    }
    EXPECT_EQ(PowersOfTen::Pow(0), 1.0f);
    EXPECT_EQ(PowersOfTen::Pow(3), 1000.0f);
    // 1e-100 is far below the smallest subnormal float, about 1.4e-45.
    EXPECT_EQ(PowersOfTen::Pow(-100), 0.0f);
    EXPECT_EQ(PowersOfTen::Pow(2147483647), std::numeric_limits<float>::infinity());
}

}  // namespace
}  // namespace rue
