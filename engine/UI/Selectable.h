#pragma once

#include <functional>

#include "engine/Render/Color.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"

namespace rue::engine {

class Graphic;

// Base of the controls a player operates (buttons, sliders). It responds
// only while interactable, and its target graphic is tinted by its state:
// darker while pressed, faded while it cannot be used.
//
// Whether it is interactable can follow the game's state (a price the money
// covers or not) without being set every frame: bound to a test, it is asked
// whenever the flag is read (drawn, tapped or looked at), so it is right
// whenever it is read and costs nothing while nobody reads it.
class Selectable : public Component {
public:
    bool Interactable() const {
        return _interactableTest && _interactableOwner ? _interactableTest() : _interactable;
    }
    // Sets the flag; a bound flag is unbound first.
    void SetInteractable(bool interactable) {
        _interactableTest = nullptr;
        _interactableOwner.Reset();
        _interactable = interactable;
    }
    // From now on the flag is `test`'s, asked at every read, for as long as
    // `owner` (the component whose state it follows) exists; after that it
    // keeps the value it was last set to.
    void BindInteractable(Ref<Component> owner, std::function<bool()> test) {
        _interactableOwner = std::move(owner);
        _interactableTest = std::move(test);
    }
    bool IsInteractableBound() const { return static_cast<bool>(_interactableTest); }

    // Its own flag and every canvas group above it allowing interaction.
    bool IsInteractable() const;

    Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Ref<Graphic> graphic) { _targetGraphic = std::move(graphic); }

    bool IsPressed() const { return _pressed; }
    // Set by the event system while a pointer holds this control down.
    void SetPressed(bool pressed) { _pressed = pressed; }

    // The multiplier for the target graphic's colour in the present state.
    Color CurrentTint() const;

    void SetTints(const Color& pressed, const Color& disabled) {
        _pressedTint = pressed;
        _disabledTint = disabled;
    }

private:
    bool _interactable = true;
    bool _pressed = false;
    Ref<Component> _interactableOwner;
    std::function<bool()> _interactableTest;
    Ref<Graphic> _targetGraphic;
    Color _pressedTint{0.78f, 0.78f, 0.78f, 1.0f};
    Color _disabledTint{0.78f, 0.78f, 0.78f, 0.5f};
};

}  // namespace rue::engine
