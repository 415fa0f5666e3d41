#include "engine/Core/Random.h"

namespace rue::engine {
namespace {

__extension__ typedef unsigned __int128 Wide;

// An integer in [0, count) drawn as GCC's standard library draws one for
// std::uniform_int_distribution from a 64-bit generator: Lemire's multiply
// and reject, with 128-bit products. The standard leaves a distribution's
// algorithm to each library, so it is written out here: the same seed then
// gives the same numbers in every build (the web build's library draws
// differently), and the desktop's runs are the ones they always were.
std::uint64_t Below(std::mt19937_64& engine, std::uint64_t count) {
    Wide product = static_cast<Wide>(engine()) * count;
    auto low = static_cast<std::uint64_t>(product);
    if (low < count) {
        const std::uint64_t threshold = (0 - count) % count;
        while (low < threshold) {
            product = static_cast<Wide>(engine()) * count;
            low = static_cast<std::uint64_t>(product);
        }
    }
    return static_cast<std::uint64_t>(product >> 64);
}

}  // namespace

float Random::Value() {
    // 2^24 + 1 equally likely steps: 0 and 1 are both reachable, and every
    // value is exactly representable as a float.
    constexpr std::uint64_t steps = (1u << 24);
    return static_cast<float>(Below(_engine, steps + 1)) / static_cast<float>(steps);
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
    const auto count = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Below(_engine, count)));
}

}  // namespace rue::engine
