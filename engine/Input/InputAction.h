#pragma once

#include <string>

#include "engine/Core/Event.h"
#include "engine/Math/MathUtil.h"

namespace rue::engine {

class InputAction;

// What an action's notification carries.
struct InputCallbackContext {
    const InputAction* action = nullptr;
    bool pressed = false;  // button actions: held down
    Vector2 value{0.0f};   // value actions: the current value
};

// A named input action bound to a control (the pointer's button, the
// pointer's position). A button action raises `started` and `performed`
// when pressed and `canceled` when released; a value action raises
// `performed` whenever its value changes. Nothing is raised while the action
// is disabled, and a press held while it is disabled is not reported later.
class InputAction {
public:
    enum class Kind { Button, Value };

    InputAction(std::string name, Kind kind) : _name(std::move(name)), _kind(kind) {}
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& Name() const { return _name; }
    Kind GetKind() const { return _kind; }

    void Enable() { _enabled = true; }
    void Disable();
    bool Enabled() const { return _enabled; }

    Event<const InputCallbackContext&> started;
    Event<const InputCallbackContext&> performed;
    Event<const InputCallbackContext&> canceled;

    bool IsPressed() const { return _pressed; }
    Vector2 ReadVector2() const { return _value; }

    // Fed by the device the action is bound to.
    void SetPressed(bool pressed);
    void SetValue(const Vector2& value);

private:
    InputCallbackContext Context() const { return {this, _pressed, _value}; }

    std::string _name;
    Kind _kind;
    bool _enabled = false;
    bool _pressed = false;
    Vector2 _value{0.0f};
};

}  // namespace rue::engine
