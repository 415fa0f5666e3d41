#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Render/Color.h"

namespace rue::engine {

// The colour as eight uppercase hexadecimal digits, red, green, blue, alpha
// ("FF8000FF"); each channel is clamped to [0, 1] and rounded to 0..255.
std::string ToHexRGBA(const Color& color);

// Reads "RRGGBBAA" or "RRGGBB" (alpha 1), with or without a leading '#', in
// either case; nothing for any other text.
std::optional<Color> ParseHexColor(std::string_view text);

// Channel-wise product, the way a tint darkens a colour.
Color Multiply(const Color& a, const Color& b);

// The colour with its alpha multiplied by `alpha`.
Color WithAlphaScaled(const Color& color, float alpha);

// Straight interpolation between two colours; t is clamped to [0, 1].
Color Lerp(const Color& a, const Color& b, float t);

// A colour from 0..255 channels.
constexpr Color Rgb255(int r, int g, int b, int a = 255) {
    return Color{static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                 static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f};
}

}  // namespace rue::engine
