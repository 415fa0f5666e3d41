/*
 * Forwards a click to listeners only while active, enabled and interactable.
 */
#include "engine/UI/Button.h"

namespace rue::engine {

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsActiveAndEnabled() && IsInteractable()) {
        _onClick.Invoke();
    }
}

}  // namespace rue::engine
