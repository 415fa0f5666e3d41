#include "game/AnimatorStateBehaviours/VendorBehaviour.h"

#include "engine/Core/Random.h"

namespace rue {

void VendorBehaviour::OnStateMachineEnter(engine::Animator& animator,
                                          int /*stateMachinePathHash*/) {
    animator.SetInteger(_waitIndexId, animator.Rand().Range(0, WaitPoseCount));
}

}  // namespace rue
