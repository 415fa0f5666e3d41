#include "game/UI/UnlocksIndicators.h"

#include "engine/Scene/GameObject.h"
#include "game/UI/UnlockIndicatorView.h"

namespace rue {

void UnlocksIndicators::Trigger(int id) {
    engine::Animator* animator = _animator.Get();
    if (animator == nullptr) {
        return;
    }
    animator->SetTrigger(id);
    if (auto* view = animator->GetGameObject().GetComponent<UnlockIndicatorView>()) {
        view->Wake();
    }
}

}  // namespace rue
