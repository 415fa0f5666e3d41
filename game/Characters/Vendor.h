#pragma once

#include "engine/Animation/Animator.h"
#include "engine/Core/Random.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"

namespace rue {

// A shop-keeper in a doorway. Between customers it plays one of three
// waiting poses (chosen by VendorBehaviour on its animator); scene events
// switch its talking animation on and off through SetTalking. Its poses are
// drawn from a stream of their own (PoseDraws), so how often a shop-keeper
// changes pose (which depends on whether anybody watches it) leaves the
// scene's shared random numbers alone.
class Vendor : public engine::Component {
public:
    Vendor() : _talkId(engine::Animator::StringToHash("Talk")) {}

    void SetAnimator(engine::Animator* animator) { _animator = animator; }
    engine::Animator* GetAnimator() const { return _animator.Get(); }

    // Where the waiting poses are drawn from; without one (a shop-keeper
    // set up alone), the scene's shared stream. `draws` must outlive it.
    void SetPoseDraws(engine::Random* draws) { _poseDraws = draws; }
    engine::Random* PoseDraws() const { return _poseDraws; }

    // Sets the animator's "Talk" to `value`. Bound to scene events.
    void SetTalking(bool value);

private:
    engine::Ref<engine::Animator> _animator;
    engine::Random* _poseDraws = nullptr;
    int _talkId;
};

}  // namespace rue
