/*
 * Draws a random waiting pose and writes it to the animator's integer parameter whenever the state
 * machine is entered.
 */
#include "game/AnimatorStateBehaviours/VendorBehaviour.h"

#include "engine/Core/Random.h"
#include "engine/Scene/GameObject.h"
#include "game/Characters/Vendor.h"

namespace rue {

void VendorBehaviour::OnStateMachineEnter(engine::Animator& animator,
                                          int /*stateMachinePathHash*/) {
    const Vendor* vendor = animator.GetGameObject().GetComponent<Vendor>();
    // The animator's own random stream is used both when there is no Vendor and when the Vendor
    // has no stream set.
    engine::Random& draws = vendor != nullptr && vendor->PoseDraws() != nullptr
                                ? *vendor->PoseDraws()
                                : animator.Rand();
    animator.SetInteger(_waitIndexId, draws.Range(0, WaitPoseCount));
}

}  // namespace rue
