#pragma once

namespace rue::engine {

// An RGBA colour with each channel nominally in [0, 1]; widgets clamp when
// they draw or write it out.
struct Color {
    float R = 0.0f;
    float G = 0.0f;
    float B = 0.0f;
    float A = 1.0f;

    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace rue::engine
