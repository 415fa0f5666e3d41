#include "game/UI/Pulse.h"

#include <cmath>
#include <numbers>

#include "engine/Scene/GameObject.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/RectTransform.h"

namespace rue {

void Pulse::Awake() {
    if (auto* rect = GetGameObject().GetComponent<engine::RectTransform>()) {
        _baseX = rect->AnchoredPosition().x;
        _rect = rect;
    }
}

void Pulse::Update() {
    const float phase = std::sin(Time() * 2.0f * std::numbers::pi_v<float> / _period);
    if (_kind == Kind::Fade) {
        if (!_group) {
            _group = GetGameObject().GetComponent<engine::CanvasGroup>();
        }
        if (engine::CanvasGroup* group = _group.Get()) {
            group->SetAlpha(0.65f + 0.35f * phase);
        }
        return;
    }
    if (!_rect) {
        _rect = GetGameObject().GetComponent<engine::RectTransform>();
    }
    if (engine::RectTransform* rect = _rect.Get()) {
        const engine::Vector2 p = rect->AnchoredPosition();
        rect->SetAnchoredPosition({_baseX + _amplitude * phase, p.y});
    }
}

}  // namespace rue
