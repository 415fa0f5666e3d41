#pragma once

#include <cstdint>

namespace rue {

// The shops of the street, in street and save order. `All` names upgrades that
// apply to every shop; `Percent` is only the icon key of reputation upgrades.
enum class GeneratorType : std::int32_t {
    All = 0,
    Bakery = 1,
    Cheese = 2,
    Wine = 3,
    Macarons = 4,
    Chocolate = 5,
    Beret = 6,
    StripedShirts = 7,
    Scarves = 8,
    Perfume = 9,
    LuxuryDress = 10,
    LuxuryBag = 11,
    Jewelry = 12,
    Percent = 13,
};

// What a milestone or an upgrade changes.
enum class MultiplierType : std::int32_t {
    Profit = 0,      // multiplies a shop's production per cycle
    Speed = 1,       // divides a shop's cycle time
    Reputation = 2,  // upgrades: raises the bonus per reputation point
};

// How many units a shop panel's buy button buys.
enum class BuyOption : std::int32_t {
    One = 0,
    Ten = 1,
    Hundred = 2,
    Next = 3,  // up to the next milestone
    Max = 4,   // as many as the money allows
};

// Which reward the rewarded video being shown pays: the timed profit boost,
// a x5 or x10 bubble, or doubling what the shops earned while the player was
// away.
enum class RewardedAdType : std::int32_t {
    TwoHoursBonus = 0,
    Times5 = 1,
    Times10 = 2,
    DoubleAwayEarnings = 3,
};

}  // namespace rue
