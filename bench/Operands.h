#pragma once

#include <cstddef>
#include <cstdint>

namespace rue::bench {

// Large enough that the branch predictor cannot learn a ring of operands:
// with a few hundred it predicts every branch of an operation right, and
// comparisons and additions look twice as fast as on the game's numbers.
// A power of two, so an index wraps with a mask.
inline constexpr std::size_t RingSize = 16384;

// The operand generator shared with bench/peers/peer.js: xorshift32 from a
// fixed seed, mantissas in [1, 10), exponents in a chosen range.
class Operands {
public:
    std::uint32_t Next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return _state;
    }
    float Mantissa() { return 1.0f + 9.0f * static_cast<float>(Next() >> 8) / 16777216.0f; }
    std::int32_t Exponent(std::int32_t lo, std::int32_t hi) {
        return lo + static_cast<std::int32_t>(Next() % static_cast<std::uint32_t>(hi - lo + 1));
    }

private:
    std::uint32_t _state = 2463534242u;
};

}  // namespace rue::bench
