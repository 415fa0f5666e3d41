/*
 * Feeds scripted input into a scene: each frame collects what the timeline has due and delivers it
 * as window events, until one of them quits.
 */
#include "engine/Input/ScriptPlayer.h"

#include "engine/Scene/Scene.h"
#include "engine/UI/Screen.h"

namespace rue::engine {

bool ScriptPlayer::Frame(Scene& scene, double seconds) {
    if (_quit) {
        return false;
    }
    _due.clear();
    _timeline.Advance(seconds, _due);
    const Screen& screen = scene.Service<Screen>();
    for (const ScriptedInput& input : _due) {
        for (const WindowEvent& event : ToWindowEvents(input, screen.Width(), screen.Height())) {
            if (!_input.Deliver(scene, event)) {
                // Kept for good, so later frames deliver nothing; the inputs still left in _due
                // are dropped.
                _quit = true;
                return false;
            }
        }
    }
    return true;
}

bool ScriptPlayer::Frame(Scene& scene) {
    return Frame(scene, scene.GetTime().elapsed);
}

}  // namespace rue::engine
