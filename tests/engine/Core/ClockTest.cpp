/*
 * Pins down the tick arithmetic of the clocks, where a tick is 100 nanoseconds and counting starts
 * at year one. The system clock is checked only against wide bounds, while its conversion and the
 * fake clock are checked with exact numbers. The last cases cover spans that do not fit in 64
 * bits.
 */
#include "engine/Core/Clock.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/Core/DateTime.h"

namespace rue::engine {
namespace {

TEST(Clock, SystemClockIsLocalTimeSinceYearOne) {
    SystemClock clock;
    // Years of 365 days leave out the leap days, so this bound really falls in December 2019,
    // slightly before the date named.
    const auto now = clock.NowTicks();
    // Between 2020-01-01 and 2200-01-01 whatever the zone.
    EXPECT_GT(now, Clock::UnixEpochTicks + 50LL * 365 * 86400 * Clock::TicksPerSecond);
    // The LL suffix is needed: 230 * 365 * 86400 is about 7.25 billion, too much for a 32-bit int.
    EXPECT_LT(now, Clock::UnixEpochTicks + 230LL * 365 * 86400 * Clock::TicksPerSecond);
}

TEST(Clock, SystemTimesPastTheYear2262GiveTheirDate) {
    // The zone offset is in seconds and is added to the time: 7200 turns 14:03:07 UTC into
    // 16:03:07. Nanoseconds are cut down to whole ticks, so 854'775'807 becomes 8'547'758.
    struct Case {
        std::int64_t unixSeconds;
        std::int64_t nanoseconds;
        std::int64_t zoneOffset;
        DateTime when;
    };
    // 2262-04-11 23:47:16 UTC is where 64-bit nanoseconds since 1970 end.
    const Case cases[] = {
        {0, 0, 0, {1970, 1, 1, 0, 0, 0, 0}},
        {1'714'572'187, 250'000'000, 7200, {2024, 5, 1, 16, 3, 7, 2'500'000}},
        {9'223'372'036, 854'775'807, 0, {2262, 4, 11, 23, 47, 16, 8'547'758}},
        {9'223'372'037, 0, 0, {2262, 4, 11, 23, 47, 17, 0}},
        {10'413'792'000, 0, -3600, {2299, 12, 31, 23, 0, 0, 0}},
        {253'402'300'799, 999'999'900, 0, {9999, 12, 31, 23, 59, 59, 9'999'999}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unixSeconds);
        const auto when =
            DateTime::FromTicks(SystemClock::TicksOf(c.unixSeconds, c.nanoseconds, c.zoneOffset));
        ASSERT_TRUE(when);
        EXPECT_EQ(when->ToString(), c.when.ToString());
        EXPECT_EQ(when->fractionTicks, c.when.fractionTicks);
    }
}

TEST(Clock, FakeClockMovesOnlyWhenTold) {
    FakeClock clock(1000);
    EXPECT_EQ(clock.NowTicks(), 1000);
    clock.AdvanceSeconds(1.5);
    EXPECT_EQ(clock.NowTicks(), 1000 + 15'000'000);
    // Negative steps are allowed and may pass zero: 15'001'000 - 16'000'000 = -999'000.
    clock.AdvanceTicks(-16'000'000);
    EXPECT_EQ(clock.NowTicks(), -999'000);
    EXPECT_DOUBLE_EQ(Clock::SecondsBetween(0, 25'000'000), 2.5);
}

// A save's time comes from the file: a damaged one may hold any 64 bits, and
// the seconds between it and now must still come out (as a fuzzed save found).
TEST(Clock, SecondsBetweenTickCountsTooFarApartForSixtyFourBits) {
    // These two lie about 9.79e18 ticks apart, above the 64-bit maximum of about 9.22e18, so
    // subtracting them as integers would overflow.
    const std::int64_t now = 638'400'000'010'000'000;
    const std::int64_t damaged = -9'156'356'839'694'607'095;
    EXPECT_DOUBLE_EQ(Clock::SecondsBetween(damaged, now),
                     (static_cast<double>(now) - static_cast<double>(damaged)) / 1e7);
    EXPECT_DOUBLE_EQ(Clock::SecondsBetween(now, damaged),
                     -(static_cast<double>(now) - static_cast<double>(damaged)) / 1e7);
    EXPECT_DOUBLE_EQ(Clock::SecondsBetween(INT64_MIN, INT64_MAX),
                     18'446'744'073'709'551'615.0 / 1e7);
}

}  // namespace
}  // namespace rue::engine
