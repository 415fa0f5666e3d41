#pragma once

#include <algorithm>

#include "engine/Math/MathUtil.h"

namespace rue::engine {

// An axis-aligned rectangle: its lower-left corner and its size. Screen and
// canvas coordinates both grow to the right and upwards.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    float XMin() const { return x; }
    float YMin() const { return y; }
    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // Edges count as inside, so neighbouring rectangles share their border.
    bool Contains(const Vector2& p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }

    static Rect MinMax(const Vector2& min, const Vector2& max) {
        return Rect{min.x, min.y, max.x - min.x, max.y - min.y};
    }

    // The overlap of two rectangles (zero-sized when they do not meet).
    static Rect Intersect(const Rect& a, const Rect& b) {
        const float x0 = std::max(a.XMin(), b.XMin());
        const float y0 = std::max(a.YMin(), b.YMin());
        const float x1 = std::max(x0, std::min(a.XMax(), b.XMax()));
        const float y1 = std::max(y0, std::min(a.YMax(), b.YMax()));
        return Rect{x0, y0, x1 - x0, y1 - y0};
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace rue::engine
