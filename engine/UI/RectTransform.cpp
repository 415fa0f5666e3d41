/*
 * Works out a UI element's rectangle from its anchors, pivot, offset and size. Place and Stretch
 * just store these settings. GetRect climbs through ParentRect until it meets a root canvas, then
 * applies Resolve at each level on the way back, so a change to a parent shows at the next call.
 */
#include "engine/UI/RectTransform.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/Canvas.h"

namespace rue::engine {

void RectTransform::Place(const Vector2& anchor, const Vector2& position, const Vector2& size) {
    Place(anchor, anchor, position, size);
}

void RectTransform::Place(const Vector2& anchor, const Vector2& pivot, const Vector2& position,
                          const Vector2& size) {
    _anchorMin = anchor;
    _anchorMax = anchor;
    _pivot = pivot;
    _anchoredPosition = position;
    _sizeDelta = size;
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    _anchorMin = {0.0f, 0.0f};
    _anchorMax = {1.0f, 1.0f};
    // The corners' offsets from the anchors are (left, bottom) and
    // (-right, -top); size and position follow from them and the pivot.
    const Vector2 offsetMin{left, bottom};
    const Vector2 offsetMax{-right, -top};
    _sizeDelta = offsetMax - offsetMin;
    // With margins of 10 left and 30 right and a pivot x of 0.5, the size delta is -40 and the
    // position 10 - 20 = -10; in a parent 200 wide, Resolve then spans 10 to 170.
    _anchoredPosition = offsetMin + _sizeDelta * _pivot;
}

Rect RectTransform::Resolve(const Rect& parent, const Vector2& anchorMin, const Vector2& anchorMax,
                            const Vector2& pivot, const Vector2& anchoredPosition,
                            const Vector2& sizeDelta) {
    const Vector2 lo = parent.Min() + parent.Size() * anchorMin;
    const Vector2 hi = parent.Min() + parent.Size() * anchorMax;
    const Vector2 size = (hi - lo) + sizeDelta;
    const Vector2 pivotPoint = lo + (hi - lo) * pivot + anchoredPosition;
    const Vector2 min = pivotPoint - size * pivot;
    return Rect{min.x, min.y, size.x, size.y};
}

RectTransform* RectTransform::ParentRect() const {
    for (Transform* t = GetTransform().Parent(); t != nullptr; t = t->Parent()) {
        if (auto* rect = t->GetGameObject().GetComponent<RectTransform>()) {
            return rect;
        }
    }
    return nullptr;
}

Canvas* RectTransform::RootCanvas() const {
    Canvas* root = nullptr;
    for (Transform* t = &GetTransform(); t != nullptr; t = t->Parent()) {
        if (auto* canvas = t->GetGameObject().GetComponent<Canvas>()) {
            // The climb goes on after a match, so the outermost canvas wins.
            root = canvas;
        }
    }
    return root;
}

Rect RectTransform::GetRect() const {
    if (const Canvas* canvas = GetGameObject().GetComponent<Canvas>(); canvas && canvas->IsRoot()) {
        return canvas->RootRect();
    }
    const RectTransform* parent = ParentRect();
    // Without a parent the anchors all fall on the origin, leaving the element's own offset and
    // size.
    const Rect parentRect = parent ? parent->GetRect() : Rect{};
    return Resolve(parentRect, _anchorMin, _anchorMax, _pivot, _anchoredPosition, _sizeDelta);
}

}  // namespace rue::engine
