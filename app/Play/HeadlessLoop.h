#pragma once

#include <cstdint>

namespace rue::engine {
class FakeClock;
class SceneManager;
class ScriptPlayer;
}  // namespace rue::engine

namespace rue::app {

struct HeadlessLoopOptions {
    std::int64_t frames = 1;
    float frameTime = 1.0f / 30.0f;  // seconds
    // The screen the scenes are shown on, pixels.
    int width = 1080;
    int height = 1920;
    // Moved on by each frame's time when given (the wall clock of a run whose
    // time is the frames'). Not owned.
    engine::FakeClock* clock = nullptr;
    // Played into the running scene frame by frame. Not owned.
    engine::ScriptPlayer* input = nullptr;
};

// Runs the scene manager's scenes without a window, in the window loop's
// order: scene switches between frames, the screen's size, time, the
// script's input, the frame. Stops after the frames, or when the script
// closes the window (the scene has then heard the application quit). The
// caller tells the scene the application quits otherwise, once it has
// looked at it. Returns the frames run.
std::int64_t RunHeadlessLoop(engine::SceneManager& scenes, const HeadlessLoopOptions& options);

}  // namespace rue::app
