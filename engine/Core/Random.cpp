#include "engine/Core/Random.h"

namespace rue::engine {

float Random::Value() {
    // 2^24 + 1 equally likely steps: 0 and 1 are both reachable, and every
    // value is exactly representable as a float.
    constexpr std::uint64_t steps = (1u << 24);
    std::uniform_int_distribution<std::uint64_t> pick(0, steps);
    return static_cast<float>(pick(_engine)) / static_cast<float>(steps);
}

float Random::Range(float min, float max) {
    const float t = Value();
    const float value = min + (max - min) * t;
    // Rounding of the interpolation must not step outside the bounds.
    const float lo = min < max ? min : max;
    const float hi = min < max ? max : min;
    return value < lo ? lo : (value > hi ? hi : value);
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    std::uniform_int_distribution<int> pick(min, max - 1);
    return pick(_engine);
}

}  // namespace rue::engine
