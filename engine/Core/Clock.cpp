#include "engine/Core/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace rue::engine {
std::int64_t SystemClock::NowTicks() const {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::int64_t unixTicks =
        duration_cast<duration<std::int64_t, std::ratio<1, TicksPerSecond>>>(now.time_since_epoch())
            .count();
    // The zone's offset right now, daylight saving included.
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    return UnixEpochTicks + unixTicks + static_cast<std::int64_t>(local.tm_gmtoff) * TicksPerSecond;
}

void FakeClock::AdvanceSeconds(double seconds) {
    _ticks +=
        static_cast<std::int64_t>(std::llround(seconds * static_cast<double>(TicksPerSecond)));
}

}  // namespace rue::engine
