#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/RectTransform.h"

// Placement shorthands for the interface builders, measured the way a
// designer reads a mock-up: from the parent's top-left corner, y downwards.
namespace rue::layout {

inline engine::RectTransform& RectOf(engine::Component& component) {
    return *component.GetGameObject().GetComponent<engine::RectTransform>();
}

// `x`, `y`: the element's top-left corner from the parent's; `w` x `h`: its size.
inline void Put(engine::RectTransform& rect, float x, float y, float w, float h) {
    rect.Place({0.0f, 1.0f}, {0.0f, 1.0f}, {x, -y}, {w, h});
}
inline void Put(engine::Component& component, float x, float y, float w, float h) {
    Put(RectOf(component), x, y, w, h);
}

}  // namespace rue::layout
