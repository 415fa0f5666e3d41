#include "engine/Core/Clock.h"

#include <time.h>

#include <cmath>
#include <ctime>

namespace rue::engine {
std::int64_t SystemClock::NowTicks() const {
    // Not std::chrono::system_clock: it counts nanoseconds in 64 bits, which
    // wrap to 1677 in the year 2262.
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // The zone's offset right now, daylight saving included.
    const std::time_t seconds = now.tv_sec;
    std::tm local{};
    localtime_r(&seconds, &local);
    return TicksOf(now.tv_sec, now.tv_nsec, local.tm_gmtoff);
}

std::int64_t SystemClock::TicksOf(std::int64_t unixSeconds, std::int64_t nanoseconds,
                                  std::int64_t zoneOffsetSeconds) {
    return UnixEpochTicks + (unixSeconds + zoneOffsetSeconds) * TicksPerSecond + nanoseconds / 100;
}

void FakeClock::AdvanceSeconds(double seconds) {
    _ticks +=
        static_cast<std::int64_t>(std::llround(seconds * static_cast<double>(TicksPerSecond)));
}

}  // namespace rue::engine
