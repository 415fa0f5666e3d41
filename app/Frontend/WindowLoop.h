#pragma once

#include <cstdint>
#include <functional>

namespace rue::engine {
class InputTimeline;
class Scene;
class SceneManager;
}  // namespace rue::engine

namespace rue::frontend {

class Frontend;

struct LoopOptions {
    // Frames to run; -1 runs until the window is closed.
    std::int64_t frames = -1;
    // Seconds per frame; 0 follows the real time between frames, and keeps
    // to the window's frame cap (see engine::FramePacer): a window nobody
    // sees is not drawn and steps its scene a few times a second. A fixed
    // frame time runs frame after frame as fast as they come, drawn or not
    // as the window is seen.
    float fixedFrameTime = 0.0f;
    // Polled once per frame; true ends the loop the way closing the window
    // does (a termination signal).
    std::function<bool()> stopRequested;
    // Called after each frame has been drawn (tests, screenshots).
    std::function<void(engine::Scene&, std::int64_t frame)> afterFrame;
    // A script of input played against the frames' time: what it does by
    // each frame goes into the window's event queue before the frame's
    // events are read (`at T quit` closes the window). Not owned.
    engine::InputTimeline* input = nullptr;
};

// The frames of RunWindowLoop one at a time, for a host that calls back once
// per frame instead of looping (a browser's animation frames). Step runs
// one frame and says whether the loop goes on; Finish ends it as the loop
// ends. The host paces the calls.
class WindowLoop {
public:
    WindowLoop(Frontend& frontend, engine::SceneManager& scenes, const LoopOptions& options);

    // Runs one frame: the scene switch, time, input, the scene's frame, and
    // the drawing when the window is seen. False once the loop is over (the
    // window closed, a stop request, the frames ran out, no scene left);
    // then call Finish.
    bool Step();
    // Tells the scene the application quits, unless closing the window did.
    void Finish();
    std::int64_t Frames() const { return _frames; }

private:
    Frontend& _frontend;
    engine::SceneManager& _scenes;
    const LoopOptions& _options;
    std::int64_t _frames = 0;
    double _seconds = 0.0;
    std::uint64_t _last = 0;
    bool _quitSent = false;
    bool _finished = false;
};

// Runs the scene manager's scenes in the window, frame after frame, in the
// engine's order: scene switches between frames, then time advances, the
// window's input is delivered, the scene runs its frame, and the window
// draws it if anyone can see it. However the loop ends (the window closed, a stop request, the
// frames run out) the scene is told the application quits. Returns the
// number of frames run.
std::int64_t RunWindowLoop(Frontend& frontend, engine::SceneManager& scenes,
                           const LoopOptions& options);

}  // namespace rue::frontend
