/*
 * Works out whether a control can be used and which tint follows from that. One active CanvasGroup
 * that refuses interaction, on the object or an ancestor, is enough to disable it, and the
 * disabled tint wins over the pressed one.
 */
#include "engine/UI/Selectable.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/CanvasGroup.h"

namespace rue::engine {

bool Selectable::IsInteractable() const {
    if (!Interactable()) {
        return false;
    }
    for (Transform* t = &GetTransform(); t != nullptr; t = t->Parent()) {
        if (const auto* group = t->GetGameObject().GetComponent<CanvasGroup>()) {
            if (group->IsActiveAndEnabled() && !group->Interactable()) {
                return false;
            }
        }
    }
    return true;
}

Color Selectable::CurrentTint() const {
    if (!IsInteractable()) {
        return _disabledTint;
    }
    if (_pressed) {
        return _pressedTint;
    }
    return Color{1.0f, 1.0f, 1.0f, 1.0f};
}

}  // namespace rue::engine
