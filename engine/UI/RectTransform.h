#pragma once

#include "engine/Math/MathUtil.h"
#include "engine/Scene/Component.h"
#include "engine/UI/Rect.h"

namespace rue::engine {

class Canvas;

// Where a UI element sits inside its parent element: two anchors (fractions
// of the parent's rectangle, equal for a fixed-size element, apart for one
// that stretches with its parent), a pivot (the element's own reference
// point, as fractions of its size), the pivot's offset from the anchors and
// the size beyond the anchors' span. Units are the canvas's (reference
// pixels on a screen canvas, canvas units on a world canvas), x to the right
// and y up, so a positive anchored y moves an element up.
//
// The element's rectangle is worked out from its parent's whenever it is
// asked for; the object's Transform plays no part below the canvas.
class RectTransform : public Component {
public:
    const Vector2& AnchorMin() const { return _anchorMin; }
    const Vector2& AnchorMax() const { return _anchorMax; }
    const Vector2& Pivot() const { return _pivot; }
    const Vector2& AnchoredPosition() const { return _anchoredPosition; }
    const Vector2& SizeDelta() const { return _sizeDelta; }

    void SetAnchorMin(const Vector2& value) { _anchorMin = value; }
    void SetAnchorMax(const Vector2& value) { _anchorMax = value; }
    void SetAnchors(const Vector2& min, const Vector2& max) {
        _anchorMin = min;
        _anchorMax = max;
    }
    void SetPivot(const Vector2& value) { _pivot = value; }
    void SetAnchoredPosition(const Vector2& value) { _anchoredPosition = value; }
    void SetSizeDelta(const Vector2& value) { _sizeDelta = value; }

    // A fixed-size element: both anchors at `anchor`, the pivot there too
    // unless given, `position` from it and `size` across.
    void Place(const Vector2& anchor, const Vector2& position, const Vector2& size);
    void Place(const Vector2& anchor, const Vector2& pivot, const Vector2& position,
               const Vector2& size);
    // An element that stretches with its parent, inset by the four margins.
    void Stretch(float left = 0.0f, float bottom = 0.0f, float right = 0.0f, float top = 0.0f);

    // The element's rectangle in its root canvas's coordinates.
    Rect GetRect() const;

    // The nearest RectTransform on an ancestor object, or nullptr.
    RectTransform* ParentRect() const;
    // The outermost canvas at or above this element, or nullptr.
    Canvas* RootCanvas() const;

    // The rectangle a child with these settings gets inside `parent`.
    static Rect Resolve(const Rect& parent, const Vector2& anchorMin, const Vector2& anchorMax,
                        const Vector2& pivot, const Vector2& anchoredPosition,
                        const Vector2& sizeDelta);

private:
    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition{0.0f, 0.0f};
    Vector2 _sizeDelta{100.0f, 100.0f};
};

}  // namespace rue::engine
