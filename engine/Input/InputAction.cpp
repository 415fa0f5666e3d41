/*
 * Turns a device's raw state into notifications, raised only while enabled and only on a change,
 * with the state stored first so listeners see the new one.
 */
#include "engine/Input/InputAction.h"

namespace rue::engine {

void InputAction::Disable() {
    if (_enabled && _pressed) {
        // A held button is let go from the listeners' point of view.
        _pressed = false;
        canceled.Invoke(Context());
    }
    _enabled = false;
}

void InputAction::SetPressed(bool pressed) {
    if (!_enabled) {
        _pressed = false;
        return;
    }
    if (pressed == _pressed) {
        return;
    }
    _pressed = pressed;
    if (pressed) {
        started.Invoke(Context());
        performed.Invoke(Context());
    } else {
        canceled.Invoke(Context());
    }
}

void InputAction::SetValue(const Vector2& value) {
    if (value == _value) {
        return;
    }
    // Stored even while disabled, so ReadVector2 stays current; enabling later raises nothing for
    // it.
    _value = value;
    if (_enabled) {
        performed.Invoke(Context());
    }
}

}  // namespace rue::engine
