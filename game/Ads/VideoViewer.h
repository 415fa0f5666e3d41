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

// How a headless viewer presses a control: tapped through the event system
// at its place on screen, as a finger would, or pressed through its button's
// handler, as the bots press every other button (a tap walks the whole
// interface to find what lies under the finger).
enum class Press { Tap, Handler };

// One frame of a viewer who watches every rewarded video to the end: once the
// video on screen has run, its close control is pressed. For headless runs,
// where nobody closes the video. Returns whether a video is on screen.
bool WatchVideoToTheEnd(engine::Scene& scene, engine::ads::SimulatedAdsProvider* network,
                        Press press = Press::Tap);

}  // namespace rue
