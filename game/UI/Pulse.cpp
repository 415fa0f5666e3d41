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
    }
}

void Pulse::Update() {
    const float phase = std::sin(Time() * 2.0f * std::numbers::pi_v<float> / _period);
    if (_kind == Kind::Fade) {
        if (auto* group = GetGameObject().GetComponent<engine::CanvasGroup>()) {
            group->SetAlpha(0.65f + 0.35f * phase);
        }
        return;
    }
    if (auto* rect = GetGameObject().GetComponent<engine::RectTransform>()) {
        const engine::Vector2 p = rect->AnchoredPosition();
        rect->SetAnchoredPosition({_baseX + _amplitude * phase, p.y});
    }
}

}  // namespace rue
