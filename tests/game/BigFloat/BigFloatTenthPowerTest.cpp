/*
 * Checks TenthPower::Of against the library's powf(x, 10), first over the mantissa range split
 * into parts, then over a coarse walk of the whole bit space and a list of border values. All
 * three go through one check lambda, which counts differences in a shared atomic that is read at
 * the end.
 */
#include "game/BigFloat/TenthPower.h"

#include <gtest/gtest.h>

#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "tests/game/BigFloat/LiteralBigFloat.h"
#include "tests/support/Exhaustive.h"

namespace rue {
namespace {

// Every float of the short way, [1, 10), must give the library's powf(x, 10)
// bit for bit; a stride of the others (which go to powf) and the values
// that are not numbers check the hand-over.
TEST(BigFloatTenthPower, MatchesTheLibraryOnEveryMantissa) {
    // Positive floats order like their bit patterns, so [first, end) holds exactly the floats from
    // 1 up to 10.
    const std::uint32_t first = std::bit_cast<std::uint32_t>(1.0f);
    const std::uint32_t end = std::bit_cast<std::uint32_t>(10.0f);
    const unsigned threads = testing::ExhaustiveParts();
    std::atomic<int> failures{0};
    const auto check = [&](float x) {
        const float fast = TenthPower::Of(x);
        const float library = literal::Pow(x, 10.0f);
        if (!literal::SameFloat(fast, library) && failures++ < 10) {
            ADD_FAILURE() << "bits 0x" << std::hex << std::bit_cast<std::uint32_t>(x) << std::dec
                          << " (" << x << "): " << fast << ", powf " << library;
        }
    };
    auto work = [&](unsigned index) {
        // 64 bits, since span * index would pass 32 bits from index 158 on.
        const std::uint64_t span = end - first;
        const auto from = static_cast<std::uint32_t>(first + span * index / threads);
        const auto to = static_cast<std::uint32_t>(first + span * (index + 1) / threads);
        for (std::uint32_t bits = from; bits < to; bits += testing::ExhaustiveStride) {
            check(std::bit_cast<float>(bits));
        }
    };
    testing::RunParts(threads, work);
    // The counter needs 64 bits: the last step lands on 0xFFFFFFFF, and a 32-bit one would wrap
    // and never leave the loop.
    for (std::uint64_t bits = 0; bits <= 0xFFFFFFFFu; bits += 65537) {
        check(std::bit_cast<float>(static_cast<std::uint32_t>(bits)));
    }
    const float inf = std::numeric_limits<float>::infinity();
    // The float just below 1 and 10 itself are the nearest values outside the short range.
    for (const float x : {0.0f, -0.0f, std::nextafter(1.0f, 0.0f), 10.0f, -1.0f, -9.5f, inf, -inf,
                          std::numeric_limits<float>::quiet_NaN()}) {
        check(x);
    }
    EXPECT_EQ(failures.load(), 0);
}

}  // namespace
}  // namespace rue
