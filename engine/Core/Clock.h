#pragma once

#include <cstdint>

namespace rue::engine {

// The local wall clock: a signed count of 100-nanosecond ticks since
// 0001-01-01 00:00 local time, with no zone marker. Shops, bubbles and saves
// measure real time with it, so the game keeps earning while it is closed.
// Components never read the system clock themselves: they ask the clock of
// their scene, which tests and the headless runner make a `FakeClock`; data
// assets that need the time are handed the same clock when they are built.
class Clock {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    // Tick of 1970-01-01 00:00 in the same count.
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    virtual ~Clock() = default;

    // The present local time in ticks.
    virtual std::int64_t NowTicks() const = 0;

    // Seconds between two tick counts (later minus earlier), double precision.
    // Tick counts read from a damaged or hand-made save can lie further apart
    // than 64 bits hold; only then is the difference worked in doubles.
    static double SecondsBetween(std::int64_t earlier, std::int64_t later) {
        std::int64_t difference = 0;
        if (__builtin_sub_overflow(later, earlier, &difference)) [[unlikely]] {
            return (static_cast<double>(later) - static_cast<double>(earlier)) /
                   static_cast<double>(TicksPerSecond);
        }
        return static_cast<double>(difference) / static_cast<double>(TicksPerSecond);
    }
};

// UTC plus the zone's current offset, from the system clock.
class SystemClock final : public Clock {
public:
    std::int64_t NowTicks() const override;

    // The tick count of a system time given as seconds and nanoseconds since
    // 1970 (UTC) in a zone `zoneOffsetSeconds` east of UTC. Worked in ticks
    // throughout: a count of nanoseconds in 64 bits ends in the year 2262.
    static std::int64_t TicksOf(std::int64_t unixSeconds, std::int64_t nanoseconds,
                                std::int64_t zoneOffsetSeconds);
};

// A clock that stands still until told to move.
class FakeClock final : public Clock {
public:
    explicit FakeClock(std::int64_t ticks = UnixEpochTicks) : _ticks(ticks) {}

    std::int64_t NowTicks() const override { return _ticks; }
    void Set(std::int64_t ticks) { _ticks = ticks; }
    void AdvanceTicks(std::int64_t ticks) { _ticks += ticks; }
    // Advances by `seconds`, rounded to the nearest tick.
    void AdvanceSeconds(double seconds);

private:
    std::int64_t _ticks;
};

}  // namespace rue::engine
