/*
 * Converts between tick counts and calendar fields by counting days from 0000-03-01 in eras of 400
 * years, each 146,097 days long. Years start in March inside the arithmetic, so a leap day comes
 * last and never shifts the months before it. FromTicks() and ToTicks() undo each other for valid
 * dates.
 */
#include "engine/Core/DateTime.h"

#include <cstdio>

#include "engine/Core/Clock.h"

namespace rue::engine {
namespace {

constexpr std::int64_t TicksPerDay = 86'400 * Clock::TicksPerSecond;
// Days from 0000-03-01 (the start of the civil algorithm's era) to 0001-01-01.
constexpr std::int64_t DaysToYearOne = 306;

// Days since 0000-03-01 of a date (March-based year, so leap days fall last).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = y / 400;  // y is never negative here
    const std::int64_t yoe = y - era * 400;
    // March is month 0 and February is 11. For 1 May, mp is 2 and the next line gives (153 * 2 +
    // 2) / 5 = 61, the days of March and April.
    const std::int64_t mp = m > 2 ? m - 3 : m + 9;
    const std::int64_t doy = (153 * mp + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146'097 + doe;
}

}  // namespace

std::optional<DateTime> DateTime::FromTicks(std::int64_t ticks) {
    // Refusing negative counts also keeps the divisions below right, since integer division rounds
    // towards zero.
    if (ticks < 0 || ticks > MaxDateTimeTicks) {
        return std::nullopt;
    }
    const std::int64_t days = ticks / TicksPerDay + DaysToYearOne;
    const std::int64_t inDay = ticks % TicksPerDay;
    const std::int64_t era = days / 146'097;
    const std::int64_t doe = days - era * 146'097;
    // Takes out the leap days before dividing by 365. On the era's last day, 146,096, this gives
    // 145,999 / 365 = 399; without the final term it would reach 400.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    DateTime result;
    result.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    result.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February belong to the March-based year before, so they get one added back. Tick
    // 0 is day 306 of year 0, which becomes 1 January of year 1.
    result.year = static_cast<int>(yoe + era * 400 + (result.month <= 2 ? 1 : 0));
    const std::int64_t seconds = inDay / Clock::TicksPerSecond;
    result.hour = static_cast<int>(seconds / 3600);
    result.minute = static_cast<int>(seconds / 60 % 60);
    result.second = static_cast<int>(seconds % 60);
    result.fractionTicks = inDay % Clock::TicksPerSecond;
    return result;
}

std::int64_t DateTime::ToTicks() const {
    const std::int64_t days = DaysFromCivil(year, month, day) - DaysToYearOne;
    const std::int64_t seconds = static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second;
    return days * TicksPerDay + seconds * Clock::TicksPerSecond + fractionTicks;
}

std::string DateTime::ToString() const {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour,
                  minute, second);
    return buffer;
}

}  // namespace rue::engine
