#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Render/Color.h"
#include "engine/Render/Sprite.h"
#include "game/BigFloat/BigFloat.h"
#include "game/Bonus/BuyableBonus.h"
#include "game/Bonus/BuyableManager.h"
#include "game/DataAssets/Enums.h"
#include "game/Generators/LevelMultiplier.h"

namespace rue {

// The designer values of the economy, as read and validated from
// economy.json. Plain data: the data assets are built from it (EconomyAssets).

// One shop's tuning. Amounts are money, times are seconds.
struct ShopContent {
    GeneratorType Type = GeneratorType::Bakery;
    BigFloat InitialCost;                     // price of the first unit (> 0)
    BigFloat Rate;                            // price growth per unit owned (> 1)
    BigFloat InitialTimer;                    // cycle seconds before speed multipliers (> 0)
    BigFloat InitialProduction;               // money per unit per cycle (> 0)
    std::vector<LevelMultiplier> Milestones;  // at least one, ascending levels
};

struct ReputationContent {
    BigFloat Coefficient;                      // factor on the square root of earnings (> 0)
    BigFloat Denominator;                      // divisor of earnings under the root (> 0)
    BigFloat StartingBonusPerReputationPoint;  // profit per point in a new run (> 0)
};

// The reward bubble's pacing and reward.
struct BubbleContent {
    float DelayBetweenSpawnSeconds = 30.0f;  // least wall-clock time between bubbles (>= 0)
    float BaseBonusInSeconds = 30.0f;  // seconds of the street's production a x1 bubble pays (> 0)
};

// The timed profit boost a rewarded video buys.
struct BoostContent {
    float Multiplier = 2.0f;     // on every shop's production while it runs (> 1)
    float HoursPerVideo = 2.0f;  // wall-clock hours one video adds (> 0)
    float CapHours = 12.0f;      // the most that can be ahead (at least one video's hours)
};

struct ColorsContent {
    engine::Color DefaultText;
    engine::Color GeneratorName;
    engine::Color Multiplier;
    engine::Color Price;
};

struct EconomyContent {
    static constexpr int ShopCount = 12;
    static constexpr int IconCount = 14;

    std::array<ShopContent, ShopCount> Shops;  // in type order, Bakery first
    std::vector<BuyableBonus> Upgrades;        // in offer order
    std::vector<BuyableManager> Managers;      // in offer order, at most one per shop
    ReputationContent Reputation;
    BubbleContent Bubble;
    ColorsContent Colors;
    // In the icons' declaration order: bakery, cheese, wine, macarons,
    // chocolate, beret, scarves, stripedShirts, perfume, luxuryDress,
    // luxuryBag, jewelry, all, percent.
    std::array<engine::Sprite, IconCount> Icons;
    BoostContent Boost;
};

}  // namespace rue
