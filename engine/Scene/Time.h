#pragma once

#include <cstdint>

namespace rue::engine {

// Engine time of the current frame. Time accumulates in double precision and
// is read in single precision, as the game's timers expect; long sessions
// keep whole-frame resolution this way.
struct Time {
    double elapsed = 0.0;    // seconds since the scene started
    float deltaTime = 0.0f;  // seconds of the current frame
    std::int64_t frameCount = 0;

    float TimeSinceStart() const { return static_cast<float>(elapsed); }
};

}  // namespace rue::engine
