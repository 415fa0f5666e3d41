#pragma once

namespace rue::engine {
class Component;
class Scene;
namespace ads {
class SimulatedAdsProvider;
}
}  // namespace rue::engine

namespace rue {

// Taps the middle of a UI element through the scene's event system, as a
// finger would; nothing when the element is on no canvas.
void TapOn(engine::Scene& scene, const engine::Component& element);

// One frame of a viewer who watches every rewarded video to the end: once the
// video on screen has run, its close control is tapped. For headless runs,
// where nobody closes the video. Returns whether a video is on screen.
bool WatchVideoToTheEnd(engine::Scene& scene, engine::ads::SimulatedAdsProvider* network);

}  // namespace rue
