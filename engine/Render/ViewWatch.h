#pragma once

#include <cstdint>

namespace rue::engine {

// Whether a view draws the scene: the front end stamps it every frame it
// draws the 3D world. Headless, nothing does, and what only the eye needs
// (fine crowd steering, characters' poses and turns, world transforms of
// walkers nobody looks at) can wait until a view comes back. A scene
// service; whoever asks first creates it.
class ViewWatch {
public:
    void MarkDrawn(std::int64_t frame) { _lastDrawnFrame = frame; }
    // Whether a view drew frame `frame` or a later one.
    bool DrawnSince(std::int64_t frame) const { return _lastDrawnFrame >= frame; }

private:
    std::int64_t _lastDrawnFrame = -1;
};

}  // namespace rue::engine
