/*
 * Passes the talking switch to the animator; without one, nothing happens.
 */
#include "game/Characters/Vendor.h"

namespace rue {

void Vendor::SetTalking(bool value) {
    if (engine::Animator* animator = _animator.Get()) {
        animator->SetBool(_talkId, value);
    }
}

}  // namespace rue
