#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/BigFloat/Notation.h"
#include "game/Statistics/StatisticsRecord.h"

namespace rue::StatisticsTexts {

// One line of the statistics as the screen and `rue stats` show it: what it
// counts, then its figure for this run and for all time. A line that has a
// figure for one period only leaves the other empty.
struct Line {
    std::string caption;
    std::string run;
    std::string allTime;
};

// The column heads.
inline constexpr const char* RunHead = "This run";
inline constexpr const char* AllTimeHead = "All time";

// The figures of the whole street: money, time, best income, bubbles,
// videos, resets, reputation and the dates.
std::vector<Line> General(const StatisticsRecord& record, AmountFormat format = {});
// Units bought and cycles paid, for the shop at `index` (0: Bakery).
std::vector<Line> Shop(const StatisticsRecord& record, int index);
// The heading of a shop's lines: its name.
std::string ShopName(int index);

// An amount as the money display writes it ("1.234 million").
std::string Amount(const BigFloat& amount, AmountFormat format = {});
// Seconds of play as the welcome back writes an absence ("2h 5m 0s").
std::string Duration(double seconds);
// A local date-time to the minute ("2026-12-30 14:05"); "-" for never.
std::string Date(std::int64_t ticks);

}  // namespace rue::StatisticsTexts
