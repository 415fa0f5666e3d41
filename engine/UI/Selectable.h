#pragma once

#include "engine/Render/Color.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"

namespace rue::engine {

class Graphic;

// Base of the controls a player operates (buttons, sliders). It responds
// only while interactable, and its target graphic is tinted by its state:
// darker while pressed, faded while it cannot be used.
class Selectable : public Component {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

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
    Ref<Graphic> _targetGraphic;
    Color _pressedTint{0.78f, 0.78f, 0.78f, 1.0f};
    Color _disabledTint{0.78f, 0.78f, 0.78f, 0.5f};
};

}  // namespace rue::engine
