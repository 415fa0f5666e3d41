#include "engine/UI/Image.h"

#include <algorithm>
#include <cmath>

namespace rue::engine {

bool Image::Hits(const Rect& rect, const Vector2& point) const {
    if (!rect.Contains(point)) {
        return false;
    }
    const float radius = std::min(_cornerRadius, std::min(rect.width, rect.height) * 0.5f);
    if (radius <= 0.0f) {
        return true;
    }
    // The distance past the straight edges, towards the nearest corner: a
    // point beyond the corner's circle lies in the cut-away corner.
    const float dx =
        std::max(0.0f, std::fabs(point.x - rect.Center().x) - (rect.width * 0.5f - radius));
    const float dy =
        std::max(0.0f, std::fabs(point.y - rect.Center().y) - (rect.height * 0.5f - radius));
    return dx * dx + dy * dy <= radius * radius;
}

}  // namespace rue::engine
