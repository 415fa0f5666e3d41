#include "engine/Render/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace rue::engine {
namespace {

constexpr double kAssumedRefresh = 60.0;
// A present that blocks for at least this share of a refresh interval is
// waiting for the display.
constexpr double kBlockingShare = 0.4;
// Weight of the newest present in the running mean.
constexpr double kPresentWeight = 0.1;

}  // namespace

FramePacer::FramePacer(double refreshRate)
    : _refreshRate(refreshRate > 0.0 && std::isfinite(refreshRate) ? refreshRate : kAssumedRefresh),
      _cap(_refreshRate) {}

void FramePacer::SetCap(double framesPerSecond) {
    _cap = framesPerSecond > 0.0 && std::isfinite(framesPerSecond) ? framesPerSecond : _refreshRate;
}

void FramePacer::RecordPresent(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0) {
        return;
    }
    _present = _presentKnown ? _present + kPresentWeight * (seconds - _present) : seconds;
    _presentKnown = true;
}

bool FramePacer::VsyncPaces() const {
    // Vertical sync shows a frame per refresh at most; a cap below the
    // refresh still needs the sleep.
    return _presentKnown && _present >= kBlockingShare / _refreshRate &&
           _cap >= _refreshRate * 0.95;
}

double FramePacer::SecondsToNextFrame(double now) {
    if (VsyncPaces()) {
        _started = false;
        return 0.0;
    }
    double next = _lastStart + 1.0 / _cap;
    if (!_started || next < now) {
        next = now;
    }
    _started = true;
    _lastStart = next;
    return next - now;
}

}  // namespace rue::engine
