#pragma once

#include "engine/Input/InputAction.h"
#include "engine/Math/MathUtil.h"

namespace rue::engine {

// The mouse (or pen, or any single pointer) as input actions: `press` is
// its primary button, `position` its screen position in pixels from the
// lower-left corner. A scene service; the front end feeds it mouse events
// (touches that the system also reports as mouse events are left out, so a
// finger does not count twice).
class Pointer {
public:
    Pointer() = default;
    Pointer(const Pointer&) = delete;
    Pointer& operator=(const Pointer&) = delete;

    InputAction& Press() { return _press; }
    InputAction& Position() { return _position; }

    // Fed by the front end.
    void Move(const Vector2& screenPosition) { _position.SetValue(screenPosition); }
    void Button(bool down, const Vector2& screenPosition) {
        _position.SetValue(screenPosition);
        _press.SetPressed(down);
    }

private:
    InputAction _press{"Press", InputAction::Kind::Button};
    InputAction _position{"Position", InputAction::Kind::Value};
};

}  // namespace rue::engine
