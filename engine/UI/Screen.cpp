/*
 * Resizes the screen, with at least one pixel a side so that Aspect never divides by zero.
 */
#include "engine/UI/Screen.h"

#include <algorithm>

namespace rue::engine {

void Screen::SetSize(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    // Must be tested before the old size is overwritten.
    const bool wasFull =
        _safeArea == Rect{0.0f, 0.0f, static_cast<float>(_width), static_cast<float>(_height)};
    _width = width;
    _height = height;
    if (wasFull) {
        _safeArea = Rect{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
    }
}

}  // namespace rue::engine
