#pragma once

#include <cstdint>

#include "game/BigFloat/BigFloat.h"

namespace rue {

// The timed profit boost a rewarded video buys: while it runs, every shop's
// production is multiplied by `Multiplier`. It runs on the wall clock, so it
// goes on while the game is closed and an absence is paid boosted exactly for
// the part it covered. Each video adds `SecondsPerVideo`, up to `CapSeconds`
// ahead of the present.
//
// A data asset: one shared instance for the game scene. Its only state is the
// moment the boost ends, kept in a file of its own beside the saves
// (BoostFile); the save files do not hold it. Times are wall-clock ticks
// (engine::Clock) handed in by the caller: the asset reads no clock.
class ProfitBoost {
public:
    // `multiplier` > 1; `secondsPerVideo` > 0; `capSeconds` >= `secondsPerVideo`
    // (the content loader insists on all three).
    ProfitBoost(float multiplier, double secondsPerVideo, double capSeconds);

    float Multiplier() const { return _multiplier; }
    // The multiplier as the production arithmetic takes it.
    const BigFloat& MultiplierAmount() const { return _multiplierAmount; }
    double SecondsPerVideo() const { return _secondsPerVideo; }
    double CapSeconds() const { return _capSeconds; }

    // The wall-clock tick at which the boost ends (or ended); 0: never ran.
    // A cycle that ends at or before this tick is paid boosted.
    std::int64_t EndTicks() const { return _endTicks; }
    bool IsActiveAt(std::int64_t now) const { return now < _endTicks; }
    // Seconds of boost left at `now`: 0 when it is not running.
    double SecondsLeftAt(std::int64_t now) const;
    // A video is offered only while it would add at least this long.
    static constexpr double LeastAddedSeconds = 60.0;
    // Whether a video now would add time worth a video: at least
    // LeastAddedSeconds short of the cap is left.
    bool CanExtendAt(std::int64_t now) const;

    // A video was watched at `now`: the boost runs `SecondsPerVideo` longer
    // than it would have (from now when it was not running), but never more
    // than the cap past now. False, and nothing changed, when CanExtendAt
    // says no.
    bool ExtendAt(std::int64_t now);

    // Takes the end read back from the boost's file, at start-up. An end more
    // than the cap after `now` (a clock set back since, or a hand-made file)
    // is brought back to the cap.
    void Restore(std::int64_t endTicks, std::int64_t now);
    // No boost: a new device, or a file that could not be read.
    void Clear();

    // Moves on with every change of the end, so readers can tell the boost
    // changed without comparing ticks.
    std::uint64_t Revision() const { return _revision; }

private:
    float _multiplier;
    BigFloat _multiplierAmount;
    double _secondsPerVideo;
    double _capSeconds;
    std::int64_t _endTicks = 0;
    std::uint64_t _revision = 0;
};

}  // namespace rue
