/*
 * Walks the children once with a running offset that starts at the top padding and grows by each
 * laid-out child's height plus the spacing. The final offset then sizes the group itself.
 */
#include "engine/UI/VerticalLayoutGroup.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/RectTransform.h"

namespace rue::engine {

void VerticalLayoutGroup::Rebuild() {
    float y = _padding.top;
    bool first = true;
    for (Transform* child : GetTransform().Children()) {
        GameObject& object = child->GetGameObject();
        RectTransform* rect = object.GetComponent<RectTransform>();
        if (rect == nullptr || !object.ActiveSelf() || object.IsDestroyed()) {
            continue;
        }
        // The gap goes before each element but the first, so skipped children leave no hole.
        if (!first) {
            y += _spacing;
        }
        first = false;
        const float height = rect->SizeDelta().y;
        rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        rect->SetPivot({0.5f, 1.0f});
        rect->SetSizeDelta({-(_padding.left + _padding.right), height});
        // Padding left 30 and right 10 give a width delta of -40 and x = 10, which puts the edges
        // 30 and 10 inside.
        rect->SetAnchoredPosition({(_padding.left - _padding.right) * 0.5f, -y});
        y += height;
    }
    if (_fitHeight) {
        if (RectTransform* own = GetGameObject().GetComponent<RectTransform>()) {
            const float height = y + _padding.bottom;
            const float anchorSpan = own->AnchorMax().y - own->AnchorMin().y;
            // With stretched anchors the size delta is relative to the span;
            // only a group with a fixed height (equal anchors) resizes itself.
            if (anchorSpan == 0.0f) {
                own->SetSizeDelta({own->SizeDelta().x, height});
            }
        }
    }
}

}  // namespace rue::engine
