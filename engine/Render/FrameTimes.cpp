/*
 * Keeps recent frame durations in a ring with a running sum, so the mean needs no loop and only
 * the worst is searched for.
 */
#include "engine/Render/FrameTimes.h"

#include <algorithm>
#include <cmath>

namespace rue::engine {

void FrameTimes::Add(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0) {
        return;
    }
    if (_count == Window) {
        // The slot about to be overwritten holds the oldest duration.
        _sum -= _seconds[_next];
    } else {
        ++_count;
    }
    _seconds[_next] = seconds;
    _sum += seconds;
    _next = (_next + 1) % Window;
    if (_next == 0) {
        // Re-adding keeps the running sum from drifting over a long session.
        _sum = 0.0;
        for (std::size_t i = 0; i < _count; ++i) {
            _sum += _seconds[i];
        }
    }
}

double FrameTimes::Worst() const {
    if (_count == 0) {
        return 0.0;
    }
    // The ring fills from slot 0, so the first _count slots are the recorded ones.
    return *std::max_element(_seconds.begin(), _seconds.begin() + static_cast<long>(_count));
}

}  // namespace rue::engine
