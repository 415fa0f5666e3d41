#pragma once

#include <vector>

#include "engine/Input/InputScript.h"
#include "engine/Input/WindowInput.h"

namespace rue::engine {

class Scene;

// Plays a script of input into a scene without a window: each frame, what
// the hand does by then reaches the scene through the same WindowInput the
// window's events go through, at the scene's screen size. Call it between
// the frame's time advancing and the frame running (a HeadlessRunner's
// before-frame hook).
class ScriptPlayer {
public:
    explicit ScriptPlayer(InputScript script) : _timeline(std::move(script)) {}

    // Plays up to `seconds` since the run began; false once the script has
    // closed the window (the scene has heard that the application quits).
    bool Frame(Scene& scene, double seconds);
    // The same, with the scene's own engine time as the run's clock.
    bool Frame(Scene& scene);

    bool Finished() const { return _timeline.Finished(); }
    bool Quit() const { return _quit; }

private:
    InputTimeline _timeline;
    WindowInput _input;
    std::vector<ScriptedInput> _due;
    bool _quit = false;
};

}  // namespace rue::engine
