#pragma once

#include "engine/UI/Rect.h"

namespace rue::engine {

// The window the game is shown in: its size in pixels and the part of it
// that no notch, rounded corner or system bar covers. Pixel coordinates
// start at the lower-left corner. A scene service; the front end writes it
// every frame, and headless it keeps a portrait phone's 1080 x 1920.
class Screen {
public:
    static constexpr int DefaultWidth = 1080;
    static constexpr int DefaultHeight = 1920;

    int Width() const { return _width; }
    int Height() const { return _height; }
    float Aspect() const { return static_cast<float>(_width) / static_cast<float>(_height); }

    // The safe rectangle in pixels; the whole screen unless set.
    const Rect& SafeArea() const { return _safeArea; }

    // New size; a safe area that covered the whole old screen follows it.
    void SetSize(int width, int height);
    void SetSafeArea(const Rect& safeArea) { _safeArea = safeArea; }

private:
    int _width = DefaultWidth;
    int _height = DefaultHeight;
    Rect _safeArea{0.0f, 0.0f, static_cast<float>(DefaultWidth), static_cast<float>(DefaultHeight)};
};

}  // namespace rue::engine
