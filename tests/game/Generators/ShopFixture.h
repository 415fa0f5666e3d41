#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Scene/Scene.h"
#include "game/BigFloat/BigFloat.h"
#include "game/BigFloat/Conversions.h"
#include "game/Bonus/BuyableBonuses.h"
#include "game/DataAssets/Currency.h"
#include "game/DataAssets/GeneratorData.h"
#include "game/DataAssets/GeneratorsData.h"
#include "game/DataAssets/ProfitBoost.h"
#include "game/DataAssets/Reputation.h"
#include "game/Generators/Generator.h"

namespace rue::testing {

// One shop's tuning for a test: a cycle of `timer` seconds paying
// `production` per unit, the first unit at `cost`, prices growing by `rate`.
struct Tuning {
    float timer = 2.0f;
    float production = 1.0f;
    float cost = 10.0f;
    float rate = 1.1f;
    std::vector<LevelMultiplier> milestones{LevelMultiplier(25, 2.0f, MultiplierType::Profit),
                                            LevelMultiplier(50, 2.0f, MultiplierType::Speed)};
};

// The economy of a test: the twelve shops share `tuning` unless overridden;
// the profit boost doubles production for two hours a video, up to twelve,
// and does not run until a test starts it.
class TestEconomy {
public:
    explicit TestEconomy(const Tuning& tuning = {}, std::vector<BuyableBonus> upgrades = {},
                         std::array<const Tuning*, 12> overrides = {})
        : bonuses(std::move(upgrades)),
          reputation(currency, BigFloat(1.0f), BigFloat(1.0f), BigFloat(0.01f)),
          data(currency, bonuses, reputation, Shops(tuning, overrides), &boost) {}

    Currency currency;
    BuyableBonuses bonuses;
    Reputation reputation;
    ProfitBoost boost{2.0f, 2.0 * 3600.0, 12.0 * 3600.0};
    GeneratorsData data;

private:
    static GeneratorData Make(const Tuning& t) {
        return GeneratorData(LevelMultipliers(t.milestones), BigFloat(t.cost), BigFloat(t.rate),
                             BigFloat(t.timer), BigFloat(t.production));
    }
    static std::array<GeneratorData, 12> Shops(const Tuning& base,
                                               const std::array<const Tuning*, 12>& overrides) {
        auto at = [&](std::size_t i) { return Make(overrides[i] ? *overrides[i] : base); };
        return {at(0), at(1), at(2), at(3), at(4),  at(5),
                at(6), at(7), at(8), at(9), at(10), at(11)};
    }
};

// Ticks of a span of seconds.
inline std::int64_t Seconds(double seconds) {
    return static_cast<std::int64_t>(seconds * static_cast<double>(engine::Clock::TicksPerSecond));
}

// Whether a BigFloat is `expected` up to single-precision rounding (the
// normalisation after every operation costs a few ulps).
inline ::testing::AssertionResult AmountIs(BigFloat actual, double expected) {
    const double value = ToDouble(actual);
    const double tolerance = std::abs(expected) * 2e-6 + 1e-12;
    if (std::abs(value - expected) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "amount " << value << " (" << actual.Value() << "e"
                                         << actual.Exponent() << "), expected " << expected;
}

}  // namespace rue::testing
