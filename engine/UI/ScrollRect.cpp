/*
 * Moves a content rectangle inside a viewport in answer to drags, wheel input and a decaying
 * glide. All three end in ScrollBy, which drops locked axes, limits the step and stops the
 * velocity on an axis whose step it had to cut short. OnDrag builds up the velocity that
 * LateUpdate spends once OnEndDrag has cleared _dragging, so no glide runs while a drag is open.
 */
#include "engine/UI/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/Scene/GameObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RectTransform.h"

namespace rue::engine {

RectTransform* ScrollRect::ViewportRect() const {
    if (RectTransform* viewport = _viewport.Get()) {
        return viewport;
    }
    return GetGameObject().GetComponent<RectTransform>();
}

float ScrollRect::Limit(float delta, float lo, float hi) {
    // Widening the range to include 0 keeps lo <= hi for std::clamp and lets content that starts
    // outside its limits stay or come back: with both limits at 50 the step may be 0 to 50, but
    // not negative.
    return std::clamp(delta, std::min(lo, 0.0f), std::max(hi, 0.0f));
}

void ScrollRect::ScrollBy(Vector2 delta) {
    RectTransform* content = _content.Get();
    RectTransform* viewport = ViewportRect();
    if (content == nullptr || viewport == nullptr) {
        return;
    }
    if (!_horizontal) {
        delta.x = 0.0f;
    }
    if (!_vertical) {
        delta.y = 0.0f;
    }
    const Rect c = content->GetRect();
    const Rect v = viewport->GetRect();
    // Vertically the content's top may not drop below the viewport's top,
    // nor its bottom rise above the viewport's bottom when it is taller.
    const float loY = v.YMax() - c.YMax();
    // With y pointing up, content from -200 to 100 in a viewport from 0 to 100 gives loY 0 and hiY
    // 200, so it can rise by up to 200.
    const float hiY = c.height > v.height ? v.YMin() - c.YMin() : loY;
    // Horizontally its left edge may not move right of the viewport's left.
    const float hiX = v.XMin() - c.XMin();
    const float loX = c.width > v.width ? v.XMax() - c.XMax() : hiX;
    const Vector2 allowed{Limit(delta.x, loX, hiX), Limit(delta.y, loY, hiY)};
    content->SetAnchoredPosition(content->AnchoredPosition() + allowed);
    if (allowed.x != delta.x) {
        _velocity.x = 0.0f;
    }
    if (allowed.y != delta.y) {
        _velocity.y = 0.0f;
    }
}

Vector2 ScrollRect::CanvasDelta(const PointerEvent& event) const {
    const RectTransform* viewport = ViewportRect();
    const Canvas* canvas = viewport ? viewport->RootCanvas() : nullptr;
    Vector2 now{0.0f};
    Vector2 before{0.0f};
    if (canvas == nullptr || !canvas->ScreenToCanvasPoint(event.position, now) ||
        !canvas->ScreenToCanvasPoint(event.position - event.delta, before)) {
        return Vector2{0.0f};
    }
    return now - before;
}

void ScrollRect::OnBeginDrag(const PointerEvent& /*event*/) {
    _dragging = true;
    _velocity = Vector2{0.0f};
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    const Vector2 delta = CanvasDelta(event);
    ScrollBy(delta);
    const float dt = DeltaTime();
    if (dt > 0.0f) {
        // Smoothed, so one jittery frame does not decide the flick.
        _velocity = _velocity * 0.5f + (delta / dt) * 0.5f;
    }
}

void ScrollRect::OnEndDrag(const PointerEvent& /*event*/) {
    _dragging = false;
}

void ScrollRect::OnScroll(const PointerEvent& event) {
    _velocity = Vector2{0.0f};
    ScrollBy(Vector2{event.scrollDelta.x, -event.scrollDelta.y} * _scrollSensitivity);
}

void ScrollRect::LateUpdate() {
    if (_dragging || (_velocity.x == 0.0f && _velocity.y == 0.0f)) {
        return;
    }
    const float dt = DeltaTime();
    ScrollBy(_velocity * dt);
    // Raising to dt makes the decay independent of the frame rate: 1000 units per second falls to
    // 135 after one second, however many frames that took.
    _velocity *= std::pow(0.135f, dt);
    if (std::abs(_velocity.x) < 1.0f && std::abs(_velocity.y) < 1.0f) {
        _velocity = Vector2{0.0f};
    }
}

}  // namespace rue::engine
