#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/PointerHandlers.h"

namespace rue::engine {

class RectTransform;

// A scrolling view: dragging inside it (or turning the wheel over it) moves
// its content's anchored position, vertically unless told otherwise. The
// player cannot pull the content further out of the viewport than it is,
// and a flick keeps it gliding for a moment. Positions set by code are
// kept as they are.
class ScrollRect : public Component, public DragHandler, public ScrollHandler {
public:
    void SetContent(Ref<RectTransform> content) { _content = std::move(content); }
    RectTransform* Content() const { return _content.Get(); }
    // The visible window; the object's own rectangle when none is set.
    void SetViewport(Ref<RectTransform> viewport) { _viewport = std::move(viewport); }

    bool Horizontal() const { return _horizontal; }
    bool Vertical() const { return _vertical; }
    void SetDirections(bool horizontal, bool vertical) {
        _horizontal = horizontal;
        _vertical = vertical;
    }

    // Canvas units per wheel notch.
    void SetScrollSensitivity(float units) { _scrollSensitivity = units; }

    // Moves the content by `delta` canvas units, within the limits above.
    void ScrollBy(Vector2 delta);
    void StopMovement() { _velocity = Vector2{0.0f}; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;
    void LateUpdate() override;

private:
    RectTransform* ViewportRect() const;
    // The pointer's movement in canvas units.
    Vector2 CanvasDelta(const PointerEvent& event) const;
    // The furthest the content may move along one axis: it may always stay
    // where it is, but not go further out than the limits.
    static float Limit(float delta, float lo, float hi);

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = false;
    bool _vertical = true;
    float _scrollSensitivity = 60.0f;
    bool _dragging = false;
    Vector2 _velocity{0.0f};  // canvas units per second, after a flick
};

}  // namespace rue::engine
