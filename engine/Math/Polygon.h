#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <utility>

#include "engine/Math/MathUtil.h"

namespace rue::engine {

// Outlines on a plane: corners in order, the last one joined back to the
// first.

// Twice the signed area of the triangle (a, b, c): positive when it turns
// left.
float TwiceSignedArea(const Vector2& a, const Vector2& b, const Vector2& c);

// Whether the segments ab and cd cross or touch.
bool SegmentsMeet(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& d);

// The first two edges of `outline`, named by their starting corners (first <
// second), that meet other than at the corner two neighbours share; nothing
// for a simple polygon.
std::optional<std::pair<std::size_t, std::size_t>> FirstCrossing(std::span<const Vector2> outline);

}  // namespace rue::engine
