#pragma once

#include <array>
#include <cstdint>

#include "game/BigFloat/BigFloat.h"

namespace rue {

// What one shop saw in a period of play.
struct ShopFigures {
    std::int64_t unitsBought = 0;  // units bought with money (not those a reset gives)
    std::int64_t cyclesPaid = 0;   // production cycles that paid, the absences' included

    friend bool operator==(const ShopFigures&, const ShopFigures&) = default;
};

// The figures of one period: this run (since the last reset) or all time.
struct PeriodFigures {
    static constexpr int ShopCount = 12;

    BigFloat moneyEarned;          // everything the shops and the bubbles paid
    double secondsPlayed = 0.0;    // of the game being open, absences not counted
    BigFloat bestIncomePerSecond;  // the highest income per second seen
    std::int64_t bubblesTapped = 0;
    std::int64_t videosWatched = 0;              // rewarded videos watched to the end
    std::array<ShopFigures, ShopCount> shops{};  // Bakery first
};

// The player's statistics as the statistics file keeps them. Date-times
// are local wall-clock ticks (100 ns since 0001-01-01); 0 means never.
struct StatisticsRecord {
    std::int64_t firstPlayTicks = 0;
    std::int64_t lastPlayTicks = 0;
    std::int64_t runStartTicks = 0;  // the last reset, or the first play
    std::int64_t resets = 0;         // all time: a run ends with its reset
    BigFloat reputationGained;       // all time, by those resets
    PeriodFigures run;
    PeriodFigures allTime;
};

}  // namespace rue
