/*
 * Runs a scene by frame count or by simulated time; both loops go through RunOne, which alone
 * changes the totals that RunSeconds compares against.
 */
#include "engine/Scene/HeadlessRunner.h"

#include "engine/Core/Clock.h"
#include "engine/Scene/Scene.h"

namespace rue::engine {

void HeadlessRunner::RunOne(float frameTime) {
    _clock.AdvanceSeconds(static_cast<double>(frameTime));
    _scene.AdvanceTime(frameTime);
    if (_beforeFrame) {
        _beforeFrame();
    }
    _scene.RunFrame();
    ++_frames;
    _seconds += static_cast<double>(frameTime);
}

void HeadlessRunner::RunFrames(std::int64_t frames, float frameTime) {
    for (std::int64_t i = 0; i < frames; ++i) {
        RunOne(frameTime);
    }
}

void HeadlessRunner::RunSeconds(double seconds, float frameTime) {
    // The end counts from the time already run: after 2.0 seconds, a call for 0.5 runs until 2.5.
    const double end = _seconds + seconds;
    // A tolerance of a microsecond keeps float frame times from adding a frame.
    while (_seconds + 1e-6 < end) {
        RunOne(frameTime);
    }
}

}  // namespace rue::engine
