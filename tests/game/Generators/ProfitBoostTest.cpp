#include "game/DataAssets/ProfitBoost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>

#include "game/Generators/Generator.h"
#include "tests/game/Generators/ShopFixture.h"

namespace rue {
namespace {

using testing::AmountIs;
using testing::Seconds;
using testing::TestEconomy;
using testing::Tuning;

constexpr std::int64_t T0 = engine::Clock::UnixEpochTicks;
constexpr double Hour = 3600.0;

// --- The boost's own clock ---

TEST(ProfitBoostTest, EachVideoAddsItsHoursUpToTheCap) {
    struct Case {
        const char* name;
        double leftBefore;  // hours left when the video is watched (0: not running)
        double leftAfter;   // hours left after it
    };
    const Case cases[] = {
        {"not running", 0.0, 2.0},
        {"one video's worth left", 2.0, 4.0},
        {"just under the cap less a video", 9.5, 11.5},
        {"an hour short of the cap", 11.0, 12.0},
        {"a minute short of the cap", 12.0 - 60.0 / Hour, 12.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProfitBoost boost(2.0f, 2.0 * Hour, 12.0 * Hour);
        if (c.leftBefore > 0.0) {
            boost.Restore(T0 + Seconds(c.leftBefore * Hour), T0);
        }
        EXPECT_DOUBLE_EQ(boost.SecondsLeftAt(T0), c.leftBefore * Hour);
        EXPECT_TRUE(boost.CanExtendAt(T0));
        EXPECT_TRUE(boost.ExtendAt(T0));
        EXPECT_NEAR(boost.SecondsLeftAt(T0), c.leftAfter * Hour, 1e-6);
        EXPECT_TRUE(boost.IsActiveAt(T0));
    }
}

TEST(ProfitBoostTest, AtTheCapAVideoAddsNothingAndTheBoostEndsOnTheWallClock) {
    ProfitBoost boost(2.0f, 2.0 * Hour, 12.0 * Hour);
    for (int video = 0; video < 6; ++video) {
        ASSERT_TRUE(boost.ExtendAt(T0));
    }
    const std::uint64_t revision = boost.Revision();
    EXPECT_FALSE(boost.CanExtendAt(T0));
    EXPECT_FALSE(boost.ExtendAt(T0));
    EXPECT_EQ(boost.Revision(), revision);
    EXPECT_EQ(boost.EndTicks(), T0 + Seconds(12.0 * Hour));

    // Time runs on whether or not anyone watches; a video is offered again
    // once it would add a minute.
    EXPECT_FALSE(boost.CanExtendAt(T0 + Seconds(59.0)));
    EXPECT_TRUE(boost.CanExtendAt(T0 + Seconds(60.0)));
    EXPECT_TRUE(boost.IsActiveAt(T0 + Seconds(12.0 * Hour) - 1));
    EXPECT_FALSE(boost.IsActiveAt(T0 + Seconds(12.0 * Hour)));
    EXPECT_EQ(boost.SecondsLeftAt(T0 + Seconds(13.0 * Hour)), 0.0);
}

TEST(ProfitBoostTest, AnEndReadBackBeyondTheCapIsBroughtBackToIt) {
    ProfitBoost boost(2.0f, 2.0 * Hour, 12.0 * Hour);
    boost.Restore(T0 + Seconds(40.0 * Hour), T0);  // the clock was set back since
    EXPECT_EQ(boost.EndTicks(), T0 + Seconds(12.0 * Hour));
    boost.Restore(T0 - Seconds(Hour), T0);  // ended while away: kept, not running
    EXPECT_FALSE(boost.IsActiveAt(T0));
    boost.Clear();
    EXPECT_EQ(boost.EndTicks(), 0);
}

// --- The shops under the boost ---

class BoostedShopTest : public ::testing::Test {
protected:
    explicit BoostedShopTest(const Tuning& tuning = {}) : economy(tuning) {}

    Generator& MakeShop() {
        return scene.CreateGameObject("shop").AddComponent<Generator>(GeneratorType::Bakery,
                                                                      economy.data);
    }

    engine::FakeClock clock;
    engine::MemoryLog log;
    engine::Scene scene{clock, 7, &log};
    TestEconomy economy;
};

TEST_F(BoostedShopTest, WhileTheBoostRunsProductionAndIncomeAreDoubledEverywhere) {
    Generator& shop = MakeShop();
    shop.Init(24, true, true, T0);  // 24 units of 1 a cycle, 2 s cycles
    shop.Step(T0);
    EXPECT_TRUE(AmountIs(shop.GetCurrentProduction(), 24.0));
    EXPECT_TRUE(AmountIs(shop.GetProductionPerSeconds(), 12.0));
    const std::uint64_t revision = shop.Revision();

    economy.boost.ExtendAt(T0);
    shop.Step(T0 + 1);
    EXPECT_TRUE(shop.IsBoosted());
    EXPECT_GT(shop.Revision(), revision);
    EXPECT_TRUE(AmountIs(shop.GetCurrentProduction(), 48.0));
    EXPECT_TRUE(AmountIs(shop.GetProductionPerSeconds(), 24.0));
    // One more unit reaches the x2 profit milestone: 25 x 2 a cycle, doubled.
    EXPECT_TRUE(AmountIs(shop.GetProductionGainPerSecondsIfUpgrade(), 50.0 - 24.0));

    shop.Step(T0 + Seconds(2.0 * Hour));
    EXPECT_FALSE(shop.IsBoosted());
    EXPECT_TRUE(AmountIs(shop.GetCurrentProduction(), 24.0));
    EXPECT_TRUE(AmountIs(shop.GetProductionPerSeconds(), 12.0));
}

// A manual cycle is paid at the rate of the moment it ends, however late
// the step that pays it comes.
TEST_F(BoostedShopTest, AManualCycleIsBoostedWhenItEndsInsideTheBoost) {
    struct Case {
        const char* name;
        double startBeforeEnd;  // seconds before the boost's end the cycle starts
        double paid;
    };
    const Case cases[] = {
        {"ends a second before", 3.0, 2.0},
        {"ends exactly at the end", 2.0, 2.0},
        {"ends a second after", 1.0, 1.0},
        {"starts after the end", -5.0, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        economy.boost.Clear();
        economy.boost.ExtendAt(T0);
        economy.currency.SetValue(BigFloat(0.0f));
        Generator& shop = MakeShop();
        shop.Init(1, false, false, T0);
        const std::int64_t end = economy.boost.EndTicks();
        shop.Launch(end - Seconds(c.startBeforeEnd));
        shop.Step(end + Seconds(3.0 * Hour));
        EXPECT_DOUBLE_EQ(ToDouble(economy.currency.Value()), c.paid);
        EXPECT_FALSE(shop.IsRunning());
    }
}

// What a frame-by-frame run of an automatic shop paid: the cycles paid
// boosted and at the usual rate, and where the shop's clock ended.
struct FrameByFrame {
    std::int64_t boosted = 0;
    std::int64_t usual = 0;
    std::int64_t lastUpdate = 0;
};

// Whether two amounts are the same bits.
::testing::AssertionResult SameAmount(BigFloat actual, BigFloat expected) {
    if (std::bit_cast<std::uint32_t>(actual.Value()) ==
            std::bit_cast<std::uint32_t>(expected.Value()) &&
        actual.Exponent() == expected.Exponent()) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << actual.Value() << "e" << actual.Exponent() << ", expected " << expected.Value() << "e"
           << expected.Exponent();
}

// The catch-up after an absence pays in one step, whatever its length, what
// the shop pays when it steps through the same time frame by frame: every
// cycle that ended by the boost's end boosted, every later one at the usual
// rate. The frames are shorter than a cycle, so each pays at most one, and
// what each paid is read on its own (the number type's sums depend on their
// grouping, which is the same in the game with or without the boost); the
// catch-up must then be exactly those cycles at those rates, boosted first,
// and leave the shop's clock on the same tick.
TEST(BoostedCatchUpTest, TheConstantTimeCatchUpEqualsAFrameByFrameRunBitForBit) {
    struct Case {
        const char* name;
        double boostStart;  // seconds after the last save the video was watched
        double videos;
        double lastUpdate;  // seconds after the last save the shop's cycle began
        double away;        // seconds from the last save to the return
        float cycle;        // seconds
    };
    const Case cases[] = {
        {"back inside the boost", 0.0, 1, 0.0, 1.0 * Hour, 2.0f},
        {"back as it ends", 0.0, 1, 0.0, 2.0 * Hour, 2.0f},
        {"back across its end", 0.0, 2, 0.0, 5.5 * Hour + 0.3, 2.0f},
        {"its end inside a cycle", 0.7, 1, 0.0, 3.0 * Hour, 2.0f},
        {"long after its end", 0.0, 6, 0.0, 30.0 * Hour, 3.0f},
        {"the cycle began after its end", 0.0, 1, 2.5 * Hour, 6.0 * Hour + 0.9, 2.0f},
        {"quick cycles across its end", 0.25, 1, 0.0, 2.5 * Hour, 0.75f},
    };
    const std::int64_t frame = engine::Clock::TicksPerSecond / 32;  // exact in ticks
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tuning tuning;
        tuning.timer = c.cycle;
        auto run = [&](bool frameByFrame, FrameByFrame& counted) {
            TestEconomy economy(tuning);
            engine::FakeClock clock;
            engine::MemoryLog log;
            engine::Scene scene{clock, 7, &log};
            auto& shop = scene.CreateGameObject("shop").AddComponent<Generator>(
                GeneratorType::Bakery, economy.data);
            shop.Init(7, true, true, T0 + Seconds(c.lastUpdate));
            for (int video = 0; video < c.videos; ++video) {
                economy.boost.ExtendAt(T0 + Seconds(c.boostStart));
            }
            const std::int64_t back = T0 + Seconds(c.away);
            if (!frameByFrame) {
                shop.Step(back);
                counted.lastUpdate = shop.LastUpdate();
                return economy.currency.Value();
            }
            const BigFloat usual = BigFloat(7.0f) * BigFloat(1.0f);
            // Frames of 1/32 s, the last one ending on the return.
            for (std::int64_t now = T0 + Seconds(c.lastUpdate);;
                 now = std::min(now + frame, back)) {
                economy.currency.SetValue(BigFloat(0.0f));
                shop.Step(now);
                const BigFloat paid = economy.currency.Value();
                if (paid.Value() == 0.0f) {
                } else if (SameAmount(paid, usual)) {
                    ++counted.usual;
                } else if (SameAmount(paid, usual * BigFloat(2.0f))) {
                    ++counted.boosted;
                } else {
                    ADD_FAILURE() << "a frame paid " << paid.Value() << "e" << paid.Exponent();
                }
                if (now == back) {
                    break;
                }
            }
            counted.lastUpdate = shop.LastUpdate();
            return BigFloat();
        };
        FrameByFrame frames;
        run(true, frames);
        FrameByFrame catchUp;
        const BigFloat money = run(false, catchUp);

        BigFloat expected;
        const BigFloat production(7.0f);
        if (frames.boosted > 0) {
            expected += production * BigFloat(2.0f) *
                        BigFloat(static_cast<float>(static_cast<double>(frames.boosted)));
        }
        if (frames.usual > 0) {
            expected +=
                production * BigFloat(static_cast<float>(static_cast<double>(frames.usual)));
        }
        EXPECT_TRUE(SameAmount(money, expected))
            << frames.boosted << " boosted and " << frames.usual << " usual cycles";
        EXPECT_EQ(catchUp.lastUpdate, frames.lastUpdate);
        // Each case reaches the side of the boost's end it is named for.
        const double boostedShare = static_cast<double>(frames.boosted) /
                                    static_cast<double>(frames.boosted + frames.usual);
        EXPECT_GT(frames.boosted + frames.usual, 0);
        if (c.lastUpdate >= c.videos * 2.0 * Hour) {
            EXPECT_EQ(frames.boosted, 0);
        } else if (c.away <= c.videos * 2.0 * Hour) {
            EXPECT_EQ(boostedShare, 1.0);
        } else {
            EXPECT_GT(frames.boosted, 0);
            EXPECT_GT(frames.usual, 0);
        }
    }
}

}  // namespace
}  // namespace rue
