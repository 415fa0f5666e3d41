#pragma once

#include "engine/Animation/Animator.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"

namespace rue {

// A shop-keeper in a doorway. Between customers it plays one of three
// waiting poses (chosen by VendorBehaviour on its animator); scene events
// switch its talking animation on and off through SetTalking.
class Vendor : public engine::Component {
public:
    Vendor() : _talkId(engine::Animator::StringToHash("Talk")) {}

    void SetAnimator(engine::Animator* animator) { _animator = animator; }
    engine::Animator* GetAnimator() const { return _animator.Get(); }

    // Sets the animator's "Talk" to `value`. Bound to scene events.
    void SetTalking(bool value);

private:
    engine::Ref<engine::Animator> _animator;
    int _talkId;
};

}  // namespace rue
