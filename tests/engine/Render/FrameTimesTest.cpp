/*
 * Checks statistics over a window of the newest frame durations: old frames drop out as newer ones
 * arrive, and unusable values are turned away.
 */
#include "engine/Render/FrameTimes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace rue::engine {
namespace {

TEST(FrameTimesTest, KeepsTheNewestMeanAndWorstOfItsWindow) {
    FrameTimes times;
    EXPECT_EQ(times.Count(), 0u);
    // With no frames the mean is zero, not the NaN of 0.0 / 0.
    EXPECT_EQ(times.Average(), 0.0);
    EXPECT_EQ(times.Worst(), 0.0);

    times.Add(0.010);
    times.Add(0.030);
    times.Add(0.020);
    EXPECT_EQ(times.Count(), 3u);
    EXPECT_DOUBLE_EQ(times.Last(), 0.020);
    EXPECT_NEAR(times.Average(), 0.020, 1e-12);
    EXPECT_DOUBLE_EQ(times.Worst(), 0.030);

    // A slow frame leaves the window once enough newer frames came.
    times.Add(0.500);
    // Exactly Window additions push out the 0.500; with one fewer it would still be the worst.
    for (std::size_t i = 0; i < FrameTimes::Window; ++i) {
        times.Add(0.016);
    }
    EXPECT_EQ(times.Count(), FrameTimes::Window);
    EXPECT_DOUBLE_EQ(times.Worst(), 0.016);
    EXPECT_NEAR(times.Average(), 0.016, 1e-12);
}

TEST(FrameTimesTest, LeavesOutDurationsAClockCannotGive) {
    FrameTimes times;
    times.Add(0.016);
    times.Add(-0.5);
    times.Add(std::numeric_limits<double>::quiet_NaN());
    times.Add(std::numeric_limits<double>::infinity());
    // Rejected values neither count nor replace the last good one.
    EXPECT_EQ(times.Count(), 1u);
    EXPECT_DOUBLE_EQ(times.Last(), 0.016);
}

}  // namespace
}  // namespace rue::engine
