/*
 * Closes a menu by invoking its close button's click event, unless that button is gone, inactive
 * or not interactable.
 */
#include "game/UI/MenuCloser.h"

namespace rue {

void MenuCloser::OnPointerClick(const engine::PointerEvent& /*event*/) {
    Close();
}

bool MenuCloser::Close() {
    engine::Button* button = _closeButton.Get();
    if (button == nullptr || !button->IsActiveAndEnabled() || !button->IsInteractable()) {
        return false;
    }
    button->OnClick().Invoke();
    return true;
}

}  // namespace rue
