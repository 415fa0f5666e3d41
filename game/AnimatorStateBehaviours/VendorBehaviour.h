#pragma once

#include "engine/Animation/Animator.h"
#include "engine/Animation/StateMachineBehaviour.h"

namespace rue {

// On the shop-keeper's waiting state machine: each time the animator enters
// it, picks one of the three waiting poses at random ("WaitIndex" 0, 1 or
// 2, equally likely) before the machine's entry chooses the pose to play,
// from the stream of the Vendor on the animator's object when it has one.
class VendorBehaviour : public engine::StateMachineBehaviour {
public:
    static constexpr int WaitPoseCount = 3;

    VendorBehaviour() : _waitIndexId(engine::Animator::StringToHash("WaitIndex")) {}

    void OnStateMachineEnter(engine::Animator& animator, int stateMachinePathHash) override;
    bool HearsFrames() const override { return false; }

private:
    int _waitIndexId;
};

}  // namespace rue
