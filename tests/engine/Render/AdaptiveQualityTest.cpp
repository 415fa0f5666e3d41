#include "engine/Render/AdaptiveQuality.h"

#include <gtest/gtest.h>

namespace rue::engine {
namespace {

constexpr double kBudget = 1.0 / 60.0;

// Feeds `seconds` worth of frames of `work` seconds each; the level after.
std::size_t Feed(AdaptiveQuality& quality, double work, double seconds) {
    const double frame = std::max(work, kBudget);
    for (double t = 0.0; t < seconds; t += frame) {
        quality.Record(work, kBudget);
    }
    return quality.Index();
}

TEST(AdaptiveQualityTest, StepsDownAfterSecondsOfMissedFramesAndBackUpWithRoom) {
    AdaptiveQuality quality(AdaptiveQuality::High, AdaptiveQuality::High);
    EXPECT_EQ(Feed(quality, 0.012, 10.0), AdaptiveQuality::High) << "within budget: stays";
    EXPECT_EQ(Feed(quality, 0.030, 1.0), AdaptiveQuality::High) << "one slow second is not enough";
    EXPECT_EQ(Feed(quality, 0.030, 1.2), 1u) << "two slow seconds in a row step down";
    EXPECT_EQ(Feed(quality, 0.030, 2.2), 2u) << "and down again if still slow";
    EXPECT_EQ(std::string(quality.Current().name), "Low");
    EXPECT_EQ(quality.Current().msaaSamples, 0);

    // Room: back up one step, but only after a long while at the level it
    // dropped from, then at the usual pace.
    EXPECT_EQ(Feed(quality, 0.004, 20.0), 2u);
    EXPECT_EQ(Feed(quality, 0.004, 10.5), 1u);
    EXPECT_EQ(Feed(quality, 0.004, 5.2), AdaptiveQuality::High);
    EXPECT_EQ(Feed(quality, 0.004, 60.0), AdaptiveQuality::High) << "never above the ceiling";
}

TEST(AdaptiveQualityTest, FramesThatMissNowAndThenOrFitWithoutRoomChangeNothing) {
    AdaptiveQuality quality(AdaptiveQuality::Low, AdaptiveQuality::High);
    for (int i = 0; i < 3000; ++i) {
        quality.Record(i % 2 == 0 ? 0.030 : 0.010, kBudget);
    }
    EXPECT_EQ(quality.Index(), AdaptiveQuality::Low) << "alternating: no run of misses";
    EXPECT_EQ(Feed(quality, 0.012, 60.0), AdaptiveQuality::Low) << "fits, with no room";
    // A stall of seconds counts as a few frames' miss, not as seconds.
    quality.Record(5.0, kBudget);
    EXPECT_EQ(quality.Index(), AdaptiveQuality::Low);
}

TEST(AdaptiveQualityTest, ACeilingHoldsAtOnceAndAFixedLevelStays) {
    AdaptiveQuality quality(AdaptiveQuality::High, AdaptiveQuality::High);
    quality.SetCeiling(AdaptiveQuality::Low);
    EXPECT_EQ(quality.Index(), AdaptiveQuality::Low);
    EXPECT_EQ(Feed(quality, 0.002, 60.0), AdaptiveQuality::Low);
    quality.SetCeiling(AdaptiveQuality::High);
    EXPECT_EQ(quality.Index(), AdaptiveQuality::Low) << "raising the ceiling waits for room";

    AdaptiveQuality fixed(AdaptiveQuality::High, AdaptiveQuality::High);
    fixed.SetAdapting(false);
    EXPECT_EQ(Feed(fixed, 0.100, 30.0), AdaptiveQuality::High);
    // The lowest level is as low as it goes.
    AdaptiveQuality lowest(AdaptiveQuality::LevelCount - 1, AdaptiveQuality::High);
    EXPECT_EQ(Feed(lowest, 0.100, 30.0), AdaptiveQuality::LevelCount - 1);
    EXPECT_LT(lowest.Current().resolution, 1.0f);
}

}  // namespace
}  // namespace rue::engine
