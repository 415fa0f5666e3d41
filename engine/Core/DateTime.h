#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace rue::engine {

// A local calendar date and time of day, as the wall clock's tick counts
// (100 ns since 0001-01-01 00:00, proleptic Gregorian calendar) encode them.
struct DateTime {
    int year = 1;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::int64_t fractionTicks = 0;  // 0 to 9,999,999

    // The date-time of a tick count, or nothing outside the years 1 to 9999.
    static std::optional<DateTime> FromTicks(std::int64_t ticks);
    // The tick count of a valid date-time.
    std::int64_t ToTicks() const;

    // "2024-05-01 14:03:07" (the fraction is not shown).
    std::string ToString() const;
};

// The largest tick count of the calendar: 9999-12-31 23:59:59.9999999.
inline constexpr std::int64_t MaxDateTimeTicks = 3'155'378'975'999'999'999;

}  // namespace rue::engine
