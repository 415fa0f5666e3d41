#include "game/UI/UISafeArea.h"

#include "engine/Scene/Scene.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Screen.h"

namespace rue {

void UISafeArea::Start() {
    engine::RectTransform* rect = _rectTransform.Get();
    if (rect == nullptr) {
        return;
    }
    const engine::Screen& screen = GetScene().Service<engine::Screen>();
    const engine::Rect safe = screen.SafeArea();
    const auto w = static_cast<float>(screen.Width());
    const auto h = static_cast<float>(screen.Height());
    rect->SetAnchorMin({safe.x / w, safe.y / h});
    rect->SetAnchorMax({(safe.x + safe.width) / w, (safe.y + safe.height) / h});
}

}  // namespace rue
