/*
 * Fills one statistics record with hand-picked times and amounts and compares the text made from
 * it with what the player should read. General gives a run text and an all-time text for each
 * caption, and its optional second argument changes how amounts are written. Shop does the same
 * for a single shop. The record is changed again before the shop lines are made, so the order of
 * the steps matters.
 */
#include "game/Statistics/StatisticsTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Core/Clock.h"

namespace rue {
namespace {

using StatisticsTexts::Line;

// The lines the screen and `rue stats` show, in each notation.
TEST(StatisticsTextsTest, TheLinesReadAsThePlayerSeesThem) {
    StatisticsRecord record;
    // 2026-12-30 14:05 and a day and a quarter earlier.
    const std::int64_t day = 86'400 * engine::Clock::TicksPerSecond;
    // Day 20'817 after 1970-01-01 is 2026-12-30. The extra 42 seconds must vanish from the printed
    // 14:05.
    record.lastPlayTicks =
        engine::Clock::UnixEpochTicks +
        (20'817LL * 86'400 + 14 * 3600 + 5 * 60 + 42) * engine::Clock::TicksPerSecond;
    record.firstPlayTicks = record.lastPlayTicks - day - day / 4;
    record.runStartTicks = record.lastPlayTicks - 3600 * engine::Clock::TicksPerSecond;
    record.resets = 2;
    record.reputationGained = BigFloat(1234.0f);
    record.run.moneyEarned = BigFloat(4.5f, 12);
    // This is 20 minutes and 34.9 seconds; the fraction is dropped, not rounded, so the text says
    // 34s.
    record.run.secondsPlayed = 1234.9;
    record.run.bestIncomePerSecond = BigFloat(7.75f, 9);
    record.run.bubblesTapped = 3;
    // The copy has to come before the all-time values below. Best income and bubbles then match in
    // both columns, while the 12 videos leave the run at 0.
    record.allTime = record.run;
    record.allTime.moneyEarned = BigFloat(2.0f, 15);
    record.allTime.secondsPlayed = 86'400.0 * 3 + 7200.0 + 61.0;
    record.allTime.videosWatched = 12;

    const std::vector<Line> names = StatisticsTexts::General(record);
    const std::vector<Line> expected = {
        {"Money earned", "4.500 trillion", "2.000 quadrillion"},
        {"Time played", "20m 34s", "3d 2h 1m 1s"},
        {"Best income", "7.750 billion /s", "7.750 billion /s"},
        {"Bubbles tapped", "3", "3"},
        {"Videos watched", "0", "12"},
        {"Resets", "", "2"},
        {"Reputation gained", "", "1.234 thousand"},
        {"Started", "2026-12-30 13:05", "2026-12-29 08:05"},
        {"Last played", "", "2026-12-30 14:05"},
    };
    // Stops the test on a different count, since the loop indexes both lists together.
    ASSERT_EQ(names.size(), expected.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(expected[i].caption);
        EXPECT_EQ(names[i].caption, expected[i].caption);
        EXPECT_EQ(names[i].run, expected[i].run);
        EXPECT_EQ(names[i].allTime, expected[i].allTime);
    }
    const std::vector<Line> scientific =
        StatisticsTexts::General(record, {Notation::Scientific, &engine::Culture::Invariant()});
    EXPECT_EQ(scientific[0].allTime, "2.000e15");
    EXPECT_EQ(scientific[2].run, "7.750e9 /s");
    // Zero ticks stand for no date at all and print as a dash.
    EXPECT_EQ(StatisticsTexts::Date(0), "-");

    record.allTime.shops[11] = {40, 1'000'000};
    const std::vector<Line> jewelry = StatisticsTexts::Shop(record, 11);
    EXPECT_EQ(StatisticsTexts::ShopName(11), "Jewelry Store");
    ASSERT_EQ(jewelry.size(), 2u);
    EXPECT_EQ(jewelry[0].caption, "Units bought");
    EXPECT_EQ(jewelry[0].allTime, "40");
    EXPECT_EQ(jewelry[1].allTime, "1000000");
}

}  // namespace
}  // namespace rue
