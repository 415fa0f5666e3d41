/*
 * Checks the notice shown when the device clock has gone back and shops must wait for it to catch
 * up. The first test gives TextFor a resume time and a current time and compares the sentence. The
 * second runs the whole game on a fake clock, puts a shop's last update in the future, and follows
 * the notice as it appears, stays and goes.
 */
#include "game/UI/ClockBackNotice.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Scene/HeadlessRunner.h"
#include "game/DataAssets/Currency.h"
#include "game/Generators/Generator.h"
#include "game/Scenes/GameScene.h"
#include "tests/support/FindUnder.h"
#include "tests/tools/Simulation/ShippedGameContent.h"

namespace rue {
namespace {

constexpr std::int64_t kSecond = engine::Clock::TicksPerSecond;

// Local wall-clock ticks of a date and a time of day.
std::int64_t TicksOf(std::chrono::year_month_day date, int hours, int minutes, int seconds) {
    // The date is only counted in days since 1970, with no time zone applied, so 09:15 put in is
    // 09:15 in the text.
    const std::int64_t days = std::chrono::sys_days{date}.time_since_epoch().count();
    return engine::Clock::UnixEpochTicks + days * 86400 * kSecond +
           ((hours * 60LL + minutes) * 60 + seconds) * kSecond;
}

TEST(ClockBackNoticeTest, TheLineSaysWhenTheShopsResumeRoundedUpToTheMinute) {
    using namespace std::chrono;
    const std::int64_t now = TicksOf(2026y / December / 30, 9, 15, 0);
    struct Case {
        std::int64_t resume;
        const char* text;
    };
    // The wording depends on the day after rounding: the same day shows just the time, another day
    // adds day and month, and another year adds the year too. An exact minute such as 14:00:00 is
    // left alone, while one second past 09:15 becomes 09:16.
    const std::vector<Case> cases{
        {TicksOf(2026y / December / 30, 13, 58, 30),
         "The device clock went back: the shops resume at 13:59"},
        {TicksOf(2026y / December / 30, 14, 0, 0),
         "The device clock went back: the shops resume at 14:00"},
        {TicksOf(2026y / December / 30, 9, 15, 1),
         "The device clock went back: the shops resume at 09:16"},
        {TicksOf(2026y / December / 31, 8, 0, 0),
         "The device clock went back: the shops resume on 31 Dec at 08:00"},
        // A minute before midnight rounds up into the next day.
        {TicksOf(2026y / December / 30, 23, 59, 1),
         "The device clock went back: the shops resume on 31 Dec at 00:00"},
        {TicksOf(2027y / March / 2, 7, 5, 0),
         "The device clock went back: the shops resume on 2 Mar 2027 at 07:05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ClockBackNotice::TextFor(c.resume, now), c.text);
    }
}

TEST(ClockBackNoticeTest, TheStreetSaysSoWhileItsShopsWaitForTheClockAndNotAfter) {
    using namespace std::chrono;
    engine::FakeClock clock{TicksOf(2026y / December / 30, 12, 0, 0)};
    engine::MemoryLog log;
    GameScene game(ShippedGameContent(), clock, 3, &log);
    StartNewGame(game);
    engine::HeadlessRunner runner(game.Scene(), clock);
    engine::GameObject* notice = game.Scene().Find("Clock Notice");
    // The pointer is used all through the test, so a missing object must stop it here.
    ASSERT_NE(notice, nullptr);
    runner.RunFrames(2, 0.1f);
    EXPECT_FALSE(notice->ActiveSelf()) << "nothing waits in a new game";

    // The clock went back two hours under an automatic cheese shop: it
    // waits, the street says until when, and the player can still play.
    Generator& cheese = game.Shop(GeneratorType::Cheese);
    // The last argument is the shop's last update: 12:00 plus two hours less 30 seconds is
    // 13:59:30, which the notice rounds up to 14:00.
    cheese.Init(10, true, true, clock.NowTicks() + 2 * 3600 * kSecond - 30 * kSecond);
    runner.RunFrames(2, 0.1f);
    ASSERT_TRUE(notice->ActiveSelf());
    const auto* text = testing::FindUnder(*notice, "Text")->GetComponent<engine::Label>();
    EXPECT_EQ(text->Text(), "The device clock went back: the shops resume at 14:00");
    // Taken once the shop is already waiting, this amount is the baseline for both money checks
    // below.
    const BigFloat frozen = game.Economy().Currency().Value();
    // A minute is far short of the wait of almost two hours, so the notice must still be up.
    runner.RunSeconds(60.0, 0.5f);
    EXPECT_TRUE(notice->ActiveSelf());
    EXPECT_FALSE(game.Economy().Currency().Value() > frozen) << "a waiting shop paid";

    // Once the clock has passed the shop's last update, it pays and the line goes.
    clock.AdvanceSeconds(2 * 3600.0);
    runner.RunFrames(2, 0.1f);
    EXPECT_FALSE(notice->ActiveSelf());
    EXPECT_TRUE(game.Economy().Currency().Value() > frozen);
}

}  // namespace
}  // namespace rue
