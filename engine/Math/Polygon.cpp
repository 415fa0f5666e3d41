/*
 * Finds where an outline runs into itself, built up from a single signed-area test. FirstCrossing
 * tries pairs of edges in order, and SegmentsMeet judges each pair by the sides on which their
 * ends lie.
 */
#include "engine/Math/Polygon.h"

#include <algorithm>

namespace rue::engine {

float TwiceSignedArea(const Vector2& a, const Vector2& b, const Vector2& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool SegmentsMeet(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& d) {
    // d1 and d2 tell on which side of cd the points a and b lie, d3 and d4 the same for c and d
    // about ab. Opposite signs in both pairs mean a proper crossing.
    const float d1 = TwiceSignedArea(c, d, a);
    const float d2 = TwiceSignedArea(c, d, b);
    const float d3 = TwiceSignedArea(a, b, c);
    const float d4 = TwiceSignedArea(a, b, d);
    if (((d1 > 0.0f && d2 < 0.0f) || (d1 < 0.0f && d2 > 0.0f)) &&
        ((d3 > 0.0f && d4 < 0.0f) || (d3 < 0.0f && d4 > 0.0f))) {
        return true;
    }
    // Collinear cases: a corner of one segment lying on the other.
    auto onSegment = [](const Vector2& p, const Vector2& q, const Vector2& r) {
        // A bounding box is enough here, since a zero area has already put r on the line through p
        // and q.
        return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) &&
               std::min(p.y, q.y) <= r.y && r.y <= std::max(p.y, q.y);
    };
    return (d1 == 0.0f && onSegment(c, d, a)) || (d2 == 0.0f && onSegment(c, d, b)) ||
           (d3 == 0.0f && onSegment(a, b, c)) || (d4 == 0.0f && onSegment(a, b, d));
}

std::optional<std::pair<std::size_t, std::size_t>> FirstCrossing(std::span<const Vector2> outline) {
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            // The closing edge also neighbours edge 0. With four corners, only the pairs (0, 2)
            // and (1, 3) are tested.
            const bool neighbours = j == i + 1 || (i == 0 && j == n - 1);
            if (!neighbours &&
                SegmentsMeet(outline[i], outline[(i + 1) % n], outline[j], outline[(j + 1) % n])) {
                return std::pair{i, j};
            }
        }
    }
    return std::nullopt;
}

}  // namespace rue::engine
