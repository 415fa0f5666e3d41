#pragma once

#include "engine/Math/MathUtil.h"

namespace rue::engine {

// What the event system tells a UI component about a finger or the mouse.
// Positions are screen pixels from the lower-left corner.
struct PointerEvent {
    int pointerId = 0;
    Vector2 position{0.0f};
    Vector2 pressPosition{0.0f};
    Vector2 delta{0.0f};        // movement since the last notification
    Vector2 scrollDelta{0.0f};  // wheel notches (scroll notifications)
};

// Interfaces a component implements to receive pointer notifications. The
// event system sends each one to the nearest object, from the element under
// the pointer upwards, that has a component implementing it.
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

// A click: pressed and released over the same object, and not turned into a
// drag by another object on the way.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

// A drag starts once the pointer has moved past the event system's drag
// threshold while pressed.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

}  // namespace rue::engine
