#pragma once

namespace rue::engine {

// How a window spends the time between its frames, so that a game left
// open costs what its picture needs: frames start at most `cap` times a
// second, and a window nobody can see draws nothing and steps its scene a
// few times a second. Plain arithmetic on the times it is given (seconds on
// any steady clock), so any front end can use it.
//
// Where the display's vertical sync is honoured, presenting a frame blocks
// until the next refresh and paces the loop by itself; where it is not (a
// software renderer, a driver that ignores it), the loop sleeps instead.
// The pacer tells the two apart by timing the presents.
class FramePacer {
public:
    // Steps a second of a scene nobody sees: enough for the economy, the
    // autosave and the ads' notifications to follow the clock.
    static constexpr double IdleStepsPerSecond = 4.0;
    // The cap of the Battery saver setting.
    static constexpr double BatterySaverCap = 30.0;

    // `refreshRate`: the display's refresh in hertz, 0 when unknown (60 is
    // assumed). The cap starts at the refresh rate.
    explicit FramePacer(double refreshRate = 0.0);

    double RefreshRate() const { return _refreshRate; }
    // Frames a second at most; 0 or less goes back to the refresh rate.
    void SetCap(double framesPerSecond);
    double Cap() const { return _cap; }

    // Records how long presenting the last frame took (the swap).
    void RecordPresent(double seconds);
    // Whether presents block for about a refresh (vertical sync honoured at
    // a rate that meets the cap), so the loop need not sleep.
    bool VsyncPaces() const;

    // After a frame was shown at `now`: the seconds to wait before the next
    // one starts. A frame that ran late starts the next at once and the
    // count starts again from it, with no burst of frames to catch up.
    double SecondsToNextFrame(double now);
    // The wait of a window nobody sees, between two steps of its scene.
    static double IdleWait() { return 1.0 / IdleStepsPerSecond; }

private:
    double _refreshRate;
    double _cap;
    // A running mean of the presents' durations, in seconds.
    double _present = 0.0;
    bool _presentKnown = false;
    // When the frame just shown was due to start.
    double _lastStart = 0.0;
    bool _started = false;
};

}  // namespace rue::engine
