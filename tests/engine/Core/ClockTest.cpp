#include "engine/Core/Clock.h"

#include <gtest/gtest.h>

namespace rue::engine {
namespace {

TEST(Clock, SystemClockIsLocalTimeSinceYearOne) {
    SystemClock clock;
    const auto now = clock.NowTicks();
    // Between 2020-01-01 and 2200-01-01 whatever the zone.
    EXPECT_GT(now, Clock::UnixEpochTicks + 50LL * 365 * 86400 * Clock::TicksPerSecond);
    EXPECT_LT(now, Clock::UnixEpochTicks + 230LL * 365 * 86400 * Clock::TicksPerSecond);
}

TEST(Clock, FakeClockMovesOnlyWhenTold) {
    FakeClock clock(1000);
    EXPECT_EQ(clock.NowTicks(), 1000);
    clock.AdvanceSeconds(1.5);
    EXPECT_EQ(clock.NowTicks(), 1000 + 15'000'000);
    clock.AdvanceTicks(-16'000'000);
    EXPECT_EQ(clock.NowTicks(), -999'000);
    EXPECT_DOUBLE_EQ(Clock::SecondsBetween(0, 25'000'000), 2.5);
}

}  // namespace
}  // namespace rue::engine
