#pragma once

#include "engine/Scene/Component.h"

namespace rue::engine {

// Fades and gates everything below its object: the alphas of nested groups
// multiply; an element takes taps only while every group above it blocks
// raycasts, and its buttons respond only while every group is interactable.
class CanvasGroup : public Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }

    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

private:
    float _alpha = 1.0f;
    bool _blocksRaycasts = true;
    bool _interactable = true;
};

}  // namespace rue::engine
