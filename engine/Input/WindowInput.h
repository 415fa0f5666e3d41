#pragma once

#include "engine/Input/Keyboard.h"
#include "engine/Math/MathUtil.h"

namespace rue::engine {

class Scene;

// One thing the window reports, in the engine's terms: the front end turns
// its system's events into these, and a script of input (or a test) makes
// them headless. Positions are screen pixels from the lower-left corner.
struct WindowEvent {
    enum class Type {
        MouseDown,  // the primary button
        MouseMove,
        MouseUp,
        Wheel,  // `wheel`: notches, x to the right and y away from the player
        FingerDown,
        FingerMove,
        FingerUp,
        KeyDown,
        KeyUp,
        FocusLost,
        FocusGained,
        Quit,  // the window was closed
    };
    Type type = Type::MouseMove;
    Vector2 position{0.0f};
    Vector2 wheel{0.0f};
    long long finger = 0;  // the device's id of the touch
    Key key = Key::Escape;
};

// What the window's events do to a scene, one event at a time: presses,
// moves and releases reach the UI's event system and the scene's pointer
// and touch services when it has them, keys its keyboard (F3 also switches
// the developer's overlay), focus and quit its components. The real window
// and the headless runs share it, so a scripted tap is handled exactly as a
// player's.
class WindowInput {
public:
    // False once the event was the window closing (the scene has been told
    // the application quits).
    bool Deliver(Scene& scene, const WindowEvent& event);

    bool MouseDown() const { return _mouseDown; }

private:
    bool _mouseDown = false;
};

}  // namespace rue::engine
