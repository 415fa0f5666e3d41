/*
 * Converts colours to and from hexadecimal text and does simple channel arithmetic. Text holds 8
 * bits per channel, so a round trip through it rounds each channel to a multiple of 1/255. The
 * arithmetic leaves its results unclamped.
 */
#include "engine/Render/ColorUtil.h"

#include <algorithm>
#include <cmath>

namespace rue::engine {
namespace {

// Rounds to nearest: 0.5 becomes 127.5 and then 128.
int ToByte(float channel) {
    const float clamped = std::clamp(channel, 0.0f, 1.0f);
    return static_cast<int>(std::lround(clamped * 255.0f));
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    // Negative, so it cannot be mistaken for a digit's value.
    return -1;
}

}  // namespace

std::string ToHexRGBA(const Color& color) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(8);
    for (float channel : {color.R, color.G, color.B, color.A}) {
        const int value = ToByte(channel);
        // High four bits first: 200 gives 12 and 8, written "C8".
        text.push_back(kDigits[value >> 4]);
        text.push_back(kDigits[value & 15]);
    }
    return text;
}

std::optional<Color> ParseHexColor(std::string_view text) {
    if (!text.empty() && text.front() == '#') {
        text.remove_prefix(1);
    }
    if (text.size() != 6 && text.size() != 8) {
        return std::nullopt;
    }
    // Alpha keeps this 1 when only six digits are given.
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i < text.size() / 2; ++i) {
        const int high = HexValue(text[2 * i]);
        const int low = HexValue(text[2 * i + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        // "80" is 8 * 16 + 0 = 128, or about 0.502.
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Color Multiply(const Color& a, const Color& b) {
    return Color{a.R * b.R, a.G * b.G, a.B * b.B, a.A * b.A};
}

Color WithAlphaScaled(const Color& color, float alpha) {
    return Color{color.R, color.G, color.B, color.A * alpha};
}

Color Lerp(const Color& a, const Color& b, float t) {
    // Clamping t keeps the result between the two colours.
    t = std::clamp(t, 0.0f, 1.0f);
    return Color{a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t,
                 a.A + (b.A - a.A) * t};
}

}  // namespace rue::engine
