#pragma once

#include <functional>

#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/WakeList.h"

namespace rue::engine {

// Fades and gates everything below its object: the alphas of nested groups
// multiply; an element takes taps only while every group above it blocks
// raycasts, and its buttons respond only while every group is interactable.
//
// An alpha that follows something else (the time, for a pulsing hint) can
// be bound instead of set every frame: it is then asked for whenever it is
// read, so it is right whenever it is drawn or looked at and costs nothing
// while nobody reads it.
//
// A component that follows the group (a fade that settled, arrows that
// point at what is hidden) may rest and be woken when the alpha is set or
// the raycast gate changes (WakeOnChange); a bound alpha wakes no one, as
// it follows its source only when read.
class CanvasGroup : public Component {
public:
    float Alpha() const {
        if (_alphaSource && _alphaOwner) {
            _alpha = _alphaSource();
        }
        return _alpha;
    }
    // Sets the alpha; a bound alpha is unbound first.
    void SetAlpha(float alpha) {
        const bool changed = alpha != _alpha || _alphaSource;
        _alphaSource = nullptr;
        _alphaOwner.Reset();
        _alpha = alpha;
        if (changed) {
            _watchers.Wake();
        }
    }
    // From now on the alpha is `source`'s, asked at every read, for as long
    // as `owner` (the component it follows) exists; after that it keeps the
    // value last read.
    void BindAlpha(Ref<Component> owner, std::function<float()> source) {
        _alphaOwner = std::move(owner);
        _alphaSource = std::move(source);
    }
    bool IsAlphaBound() const { return static_cast<bool>(_alphaSource); }

    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) {
        if (blocks != _blocksRaycasts) {
            _blocksRaycasts = blocks;
            _watchers.Wake();
        }
    }

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    void WakeOnChange(Component& watcher) { _watchers.Add(watcher); }

private:
    mutable float _alpha = 1.0f;
    Ref<Component> _alphaOwner;
    std::function<float()> _alphaSource;
    bool _blocksRaycasts = true;
    bool _interactable = true;
    WakeList _watchers;
};

}  // namespace rue::engine
