#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Input/Keyboard.h"
#include "engine/Input/WindowInput.h"
#include "engine/Math/MathUtil.h"

namespace rue::engine {

// A script of timed input: what a player's hand does, in a text file of one
// step a line, read by `rue --input FILE`, `rue screenshot --input FILE` and
// `rue ui-dump --input FILE`, and by tests that drive a headless scene.
//
//     # the bakery's bar, then its buy button; drag the street to the left
//     at 0.5 tap 0.50 0.62
//     at 1.0 tap 0.70 0.71
//     at 2.0 drag 0.8 0.5 0.2 0.5 0.4
//     at 3.0 wheel 0.5 0.5 -3
//     at 4.0 key Escape
//     at 6.0 quit
//
//   at T tap X Y              press at (X, Y) and release a frame later
//   at T drag X1 Y1 X2 Y2 D   press at (X1, Y1), move steadily to (X2, Y2)
//                             over D seconds, release there
//   at T wheel X Y DY         turn the wheel DY notches with the pointer at
//                             (X, Y): positive away from the player (up)
//   at T key NAME             press and release a key: Escape (Esc), Back
//                             (the system's back key), Return (Enter), Space,
//                             Tab, Backspace, Left, Right, Up, Down, F1-F12
//   at T quit                 close the window
//
// T is seconds since the run began (the frames' own time: 1/30 s a frame in
// screenshots and dumps). X and Y are window coordinates normalised to
// [0, 1]: x from the left edge, y from the TOP edge, as a window counts
// them, so one script serves every window size. Blank lines and everything
// after '#' are ignored. Steps come in time order, and a tap or drag begins
// only once the one before it has been let go.
struct InputStep {
    enum class Kind { Tap, Drag, Wheel, Key, Quit };
    Kind kind = Kind::Tap;
    double at = 0.0;        // seconds since the run began
    Vector2 from{0.0f};     // tap, drag start, wheel: normalised, y down
    Vector2 to{0.0f};       // drag end
    double duration = 0.0;  // drag, seconds
    float notches = 0.0f;   // wheel
    Key key = Key::Escape;  // key
    int line = 0;           // where the script says it
};

class InputScript {
public:
    // Reads a script's text. Nothing for a bad line, with `error` saying
    // "NAME:LINE: why" (NAME as given).
    static std::optional<InputScript> Parse(std::string_view text, std::string_view name,
                                            std::string& error);
    // Reads a script file; `error` also covers a file that cannot be read.
    static std::optional<InputScript> Load(const std::filesystem::path& path, std::string& error);

    const std::vector<InputStep>& Steps() const { return _steps; }

private:
    std::vector<InputStep> _steps;
};

// One thing the hand does in a frame, in normalised window coordinates
// (y down): the receiver turns it into its own events (SDL events in the
// window, WindowEvents headless).
struct ScriptedInput {
    enum class Kind { Press, Move, Release, Wheel, Key, Quit };
    Kind kind = Kind::Move;
    Vector2 point{0.0f};
    float notches = 0.0f;   // Wheel
    Key key = Key::Escape;  // Key: a press and a release
};

// Plays a script against the frames' clock: each frame asks what the hand
// does by then. The pointer first moves over the point it presses, as a
// mouse would; a tap is held for one frame, a drag moves once a frame.
// Steps happen in the first frame that reaches their time, in order, so a
// long frame delays a step but never reorders two.
class InputTimeline {
public:
    explicit InputTimeline(InputScript script) : _steps(script.Steps()) {}

    // Appends to `out` what happens up to `seconds` since the run began.
    void Advance(double seconds, std::vector<ScriptedInput>& out);

    // Every step has been played and the pointer let go.
    bool Finished() const { return _next >= _steps.size() && _held == Held::None; }

private:
    enum class Held { None, Tap, Drag };

    std::vector<InputStep> _steps;
    std::size_t _next = 0;
    Held _held = Held::None;
    std::size_t _gesture = 0;  // the step held, while one is
};

// Turns scripted input into the window's events for a screen of `width` x
// `height` pixels (the mouse's; a key is a press and a release).
std::vector<WindowEvent> ToWindowEvents(const ScriptedInput& input, int width, int height);

}  // namespace rue::engine
