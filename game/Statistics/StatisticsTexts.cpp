/*
 * Formats a statistics record as caption and figure strings, one column for the run and one for
 * all time. General and Shop build the lines, General with the help of smaller formatters for
 * amounts, durations and dates. Those for durations and dates give a plain text for values they
 * cannot show: a negative duration becomes zero and an unset date a dash.
 */
#include "game/Statistics/StatisticsTexts.h"

#include <cmath>
#include <cstdio>

#include "engine/Core/Clock.h"
#include "engine/Core/DateTime.h"
#include "game/DataAssets/Enums.h"
#include "game/Generators/GeneratorNames.h"
#include "game/UI/WelcomeBack.h"

namespace rue::StatisticsTexts {

std::string Amount(const BigFloat& amount, AmountFormat format) {
    return AmountText(amount, format);
}

std::string Duration(double seconds) {
    // Whole seconds are kept: 7500.9 becomes 7500, shown as 2h 5m 0s.
    const double ticks = std::floor(seconds) * static_cast<double>(engine::Clock::TicksPerSecond);
    // Written as a negated test so that NaN, which fails the comparison, lands here along with
    // negative times.
    if (!(ticks >= 0.0)) {
        return WelcomeBack::DurationText(0);
    }
    // Below the int64 maximum of about 9.22e18, so the cast stays in range even for an infinite
    // duration.
    constexpr double kLongest = 9.0e18;  // some 28 000 years
    return WelcomeBack::DurationText(static_cast<std::int64_t>(std::min(ticks, kLongest)));
}

std::string Date(std::int64_t ticks) {
    const auto when = ticks > 0 ? engine::DateTime::FromTicks(ticks) : std::nullopt;
    if (!when) {
        return "-";
    }
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", when->year, when->month, when->day,
                  when->hour, when->minute);
    return text;
}

std::vector<Line> General(const StatisticsRecord& record, AmountFormat format) {
    const PeriodFigures& run = record.run;
    const PeriodFigures& all = record.allTime;
    auto perSecond = [&](const BigFloat& amount) { return Amount(amount, format) + " /s"; };
    const BigFloatStrings reputation = AmountStrings(record.reputationGained, true, format);
    return {
        {"Money earned", Amount(run.moneyEarned, format), Amount(all.moneyEarned, format)},
        {"Time played", Duration(run.secondsPlayed), Duration(all.secondsPlayed)},
        {"Best income", perSecond(run.bestIncomePerSecond), perSecond(all.bestIncomePerSecond)},
        {"Bubbles tapped", std::to_string(run.bubblesTapped), std::to_string(all.bubblesTapped)},
        {"Videos watched", std::to_string(run.videosWatched), std::to_string(all.videosWatched)},
        {"Resets", "", std::to_string(record.resets)},
        {"Reputation gained", "",
         reputation.unit.empty() ? reputation.real : reputation.real + " " + reputation.unit},
        {"Started", Date(record.runStartTicks), Date(record.firstPlayTicks)},
        {"Last played", "", Date(record.lastPlayTicks)},
    };
}

std::string ShopName(int index) {
    // Indices start at 0 and the enum values used here at 1, so index 0 asks for value 1.
    return GeneratorNames::GetNameFor(static_cast<GeneratorType>(index + 1));
}

std::vector<Line> Shop(const StatisticsRecord& record, int index) {
    // The index must be from 0 to 11: the array access does not check it.
    const auto i = static_cast<std::size_t>(index);
    const ShopFigures& run = record.run.shops[i];
    const ShopFigures& all = record.allTime.shops[i];
    return {
        {"Units bought", std::to_string(run.unitsBought), std::to_string(all.unitsBought)},
        {"Cycles paid", std::to_string(run.cyclesPaid), std::to_string(all.cyclesPaid)},
    };
}

}  // namespace rue::StatisticsTexts
