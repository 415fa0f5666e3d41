#pragma once

#include <cstdint>
#include <random>

namespace rue::engine {

// Seedable random numbers with the game's conventions: a float in [0, 1]
// includes both ends, a float range includes both bounds, and an integer
// range excludes its upper bound. One generator per scene, so a fixed seed
// replays a whole run.
class Random {
public:
    explicit Random(std::uint64_t seed = 0x5EED) : _engine(seed) {}

    void Seed(std::uint64_t seed) { _engine.seed(seed); }

    // A float in [0, 1], both ends included.
    float Value();

    // A float in [min, max], both bounds included (min > max is treated as
    // the range from max to min).
    float Range(float min, float max);

    // An integer in [min, max): the upper bound is excluded; max <= min gives min.
    int Range(int min, int max);

private:
    std::mt19937_64 _engine;
};

}  // namespace rue::engine
