#include "engine/Core/Random.h"

#include <gtest/gtest.h>

namespace rue::engine {
namespace {

TEST(Random, RangesFollowTheConventions) {
    Random random(42);
    bool sawLow = false;
    bool sawHighMinusOne = false;
    for (int i = 0; i < 10000; ++i) {
        const int n = random.Range(0, 3);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 3);  // the upper bound is excluded
        sawLow |= n == 0;
        sawHighMinusOne |= n == 2;
        const float f = random.Range(2.0f, 4.0f);
        ASSERT_GE(f, 2.0f);
        ASSERT_LE(f, 4.0f);
        const float v = random.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
    EXPECT_TRUE(sawLow);
    EXPECT_TRUE(sawHighMinusOne);
    EXPECT_EQ(random.Range(5, 5), 5);
}

TEST(Random, SameSeedSameSequence) {
    Random a(7);
    Random b(7);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(a.Value(), b.Value());
    }
}

// A seed gives the same numbers in every build, whatever its standard
// library's distributions do: these are the draws the desktop build has
// always made (GCC's std::uniform_int_distribution over std::mt19937_64).
TEST(Random, ASeedDrawsTheSameNumbersInEveryBuild) {
    Random random(42);
    for (const int expected : {753, 637, 750, 131, 902, 89}) {
        EXPECT_EQ(random.Range(-5, 1000), expected);
    }
    for (const float expected : {9639690.0f, 6256017.0f, 4594845.0f, 6547659.0f}) {
        EXPECT_EQ(random.Value(), expected / 16777216.0f);
    }
    for (const int expected : {-2094300051, 101814728, 795734116}) {
        EXPECT_EQ(random.Range(-2147483647 - 1, 2147483647), expected);
    }
}

}  // namespace
}  // namespace rue::engine
