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

}  // namespace
}  // namespace rue::engine
