#include "game/BigFloat/Conversions.h"

#include <array>
#include <cmath>
#include <limits>

namespace rue {
namespace {

constexpr std::int32_t Range = 300;

// 10^e for e in [-300, 300], the doubles std::pow gives, looked up: a bot
// converts two amounts for every offer it weighs.
const std::array<double, 2 * Range + 1> DoublePowers = [] {
    std::array<double, 2 * Range + 1> powers{};
    for (std::int32_t e = -Range; e <= Range; ++e) {
        powers[static_cast<std::size_t>(e + Range)] = std::pow(10.0, e);
    }
    return powers;
}();

}  // namespace

double ToDouble(BigFloat amount) {
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    if (amount.Value() == 0.0f) {
        return 0.0;
    }
    if (amount.Exponent() > Range) {
        return amount.Value() > 0.0f ? Infinity : -Infinity;
    }
    if (amount.Exponent() < -Range) {
        return 0.0;
    }
    return static_cast<double>(amount.Value()) *
           DoublePowers[static_cast<std::size_t>(amount.Exponent() + Range)];
}

}  // namespace rue
