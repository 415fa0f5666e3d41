/*
 * Checks the conversion between tick counts and calendar dates, against known dates and by going
 * there and back. Valid counts run from zero to MaxDateTimeTicks, and outside them FromTicks
 * returns an empty optional that must be tested before use.
 */
#include "engine/Core/DateTime.h"

#include <gtest/gtest.h>

#include "engine/Core/Clock.h"

namespace rue::engine {
namespace {

TEST(DateTimeTest, KnownTickCounts) {
    struct Case {
        std::int64_t ticks;
        const char* text;
    };
    const Case cases[] = {
        {0, "0001-01-01 00:00:00"},
        {Clock::UnixEpochTicks, "1970-01-01 00:00:00"},
        {Clock::UnixEpochTicks + 951'782'400LL * Clock::TicksPerSecond, "2000-02-29 00:00:00"},
        {Clock::UnixEpochTicks + 1'714'572'187LL * Clock::TicksPerSecond, "2024-05-01 14:03:07"},
        {MaxDateTimeTicks, "9999-12-31 23:59:59"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto when = DateTime::FromTicks(c.ticks);
        // An ASSERT rather than an EXPECT, because the lines below dereference the optional.
        ASSERT_TRUE(when.has_value());
        EXPECT_EQ(when->ToString(), c.text);
        EXPECT_EQ(when->ToTicks(), c.ticks);
    }
}

TEST(DateTimeTest, CalendarRulesRoundTrip) {
    // Leap years by the Gregorian rule: 1900 is not one, 2000 and 2024 are.
    const DateTime dates[] = {{1900, 2, 28, 23, 59, 59, 0},
                              {1900, 3, 1, 0, 0, 0, 0},
                              {2000, 2, 29, 12, 0, 0, 5},
                              {2024, 12, 31, 6, 7, 8, 9'999'999},
                              {1, 12, 31, 0, 0, 0, 0}};
    for (const DateTime& d : dates) {
        SCOPED_TRACE(d.ToString());
        const auto back = DateTime::FromTicks(d.ToTicks());
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->ToString(), d.ToString());
        // ToString shows whole seconds only, so a lost fraction, such as the 5 ticks on
        // 2000-02-29, would go unnoticed without this.
        EXPECT_EQ(back->fractionTicks, d.fractionTicks);
    }
    // The day after 1900-02-28 is March 1st.
    EXPECT_EQ(DateTime({1900, 3, 1}).ToTicks() - DateTime({1900, 2, 28}).ToTicks(),
              86'400 * Clock::TicksPerSecond);
}

TEST(DateTimeTest, OutsideTheCalendarIsNothing) {
    // Tick 0 is the first moment of year one, so one tick earlier has no date.
    EXPECT_FALSE(DateTime::FromTicks(-1).has_value());
    EXPECT_FALSE(DateTime::FromTicks(MaxDateTimeTicks + 1).has_value());
}

}  // namespace
}  // namespace rue::engine
