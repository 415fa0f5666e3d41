/*
 * Keeps the boost as a single end tick, which videos push forward and start-up restores. Every
 * change of the end also raises the revision.
 */
#include "game/DataAssets/ProfitBoost.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/Core/Clock.h"

namespace rue {
namespace {

std::int64_t TicksOf(double seconds) {
    return std::llround(seconds * static_cast<double>(engine::Clock::TicksPerSecond));
}

}  // namespace

ProfitBoost::ProfitBoost(float multiplier, double secondsPerVideo, double capSeconds)
    : _multiplier(multiplier),
      _multiplierAmount(multiplier),
      _secondsPerVideo(secondsPerVideo),
      _capSeconds(capSeconds) {
    // The negated comparisons also reject NaN, which plain opposite tests would let through.
    if (!(multiplier > 1.0f) || !(secondsPerVideo > 0.0) || !(capSeconds >= secondsPerVideo)) {
        throw std::invalid_argument(
            "ProfitBoost: the multiplier must exceed 1 and the cap hold one video's time");
    }
}

double ProfitBoost::SecondsLeftAt(std::int64_t now) const {
    if (!IsActiveAt(now)) {
        return 0.0;
    }
    return engine::Clock::SecondsBetween(now, _endTicks);
}

bool ProfitBoost::CanExtendAt(std::int64_t now) const {
    return SecondsLeftAt(now) <= _capSeconds - LeastAddedSeconds;
}

bool ProfitBoost::ExtendAt(std::int64_t now) {
    if (!CanExtendAt(now)) {
        return false;
    }
    // A running boost is extended from its end, a lapsed one from now, so idle time is not
    // charged.
    const std::int64_t from = std::max(now, _endTicks);
    // With 2 hours per video, a 24-hour cap and 23 hours left, the sum of 25 hours is cut to 24.
    _endTicks = std::min(from + TicksOf(_secondsPerVideo), now + TicksOf(_capSeconds));
    ++_revision;
    return true;
}

void ProfitBoost::Restore(std::int64_t endTicks, std::int64_t now) {
    const std::int64_t latest = now + TicksOf(_capSeconds);
    // Only the far side is limited; an end already past stays as it is and leaves the boost
    // inactive.
    _endTicks = std::min(endTicks, latest);
    ++_revision;
}

void ProfitBoost::Clear() {
    _endTicks = 0;
    ++_revision;
}

}  // namespace rue
