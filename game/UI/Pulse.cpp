/*
 * Moves an alpha or an x position along a sine of the engine's time. The fade needs Update just
 * until its group is found: it binds the alpha once and then rests, while a nudge sets its
 * position on every Update.
 */
#include "game/UI/Pulse.h"

#include <cmath>
#include <numbers>

#include "engine/Scene/GameObject.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/RectTransform.h"

namespace rue {

void Pulse::Awake() {
    if (auto* rect = GetGameObject().GetComponent<engine::RectTransform>()) {
        // Later offsets are added to this resting x and not to the current one, so the slide does
        // not drift.
        _baseX = rect->AnchoredPosition().x;
        _rect = rect;
    }
}

float Pulse::Phase() const {
    return std::sin(Time() * 2.0f * std::numbers::pi_v<float> / _period);
}

void Pulse::Update() {
    if (_kind == Kind::Fade) {
        if (!_group) {
            _group = GetGameObject().GetComponent<engine::CanvasGroup>();
        }
        if (engine::CanvasGroup* group = _group.Get()) {
            // The alpha follows the time by itself, worked out when drawn:
            // nothing is left for the frames to do.
            _alpha = Alpha();
            group->BindAlpha(this, [this] {
                if (IsActiveAndEnabled()) {
                    _alpha = Alpha();
                }
                return _alpha;
            });
            SetResting(true);
        }
        return;
    }
    if (!_rect) {
        _rect = GetGameObject().GetComponent<engine::RectTransform>();
    }
    if (engine::RectTransform* rect = _rect.Get()) {
        const engine::Vector2 p = rect->AnchoredPosition();
        rect->SetAnchoredPosition({_baseX + _amplitude * Phase(), p.y});
    }
}

float Pulse::Alpha() const {
    // Phase -1 gives 0.30 and phase 1 gives 1.0.
    return 0.65f + 0.35f * Phase();
}

}  // namespace rue
