#pragma once

#include <cstdint>
#include <functional>

namespace rue::engine {

class FakeClock;
class Scene;

// Steps a scene without a window: every frame moves the fake wall clock and
// the engine time forward together by the frame time, then runs the frame.
class HeadlessRunner {
public:
    HeadlessRunner(Scene& scene, FakeClock& clock) : _scene(scene), _clock(clock) {}

    // Called before every frame (a bot pressing buttons, a test poking state).
    void SetBeforeFrame(std::function<void()> hook) { _beforeFrame = std::move(hook); }

    void RunFrames(std::int64_t frames, float frameTime);
    // Runs whole frames until at least `seconds` of simulated time have passed.
    void RunSeconds(double seconds, float frameTime);

    std::int64_t Frames() const { return _frames; }
    double SimulatedSeconds() const { return _seconds; }

private:
    void RunOne(float frameTime);

    Scene& _scene;
    FakeClock& _clock;
    std::function<void()> _beforeFrame;
    std::int64_t _frames = 0;
    double _seconds = 0.0;
};

}  // namespace rue::engine
