/*
 * Drives a shop through simulated time and checks what it pays, charges and reports. Most tests
 * build a shop on a test economy, put it in a known state with Init, then call Launch, Step or a
 * purchase with explicit tick times and read the shared currency balance. Init has to come before
 * the other calls, since it sets the unit count, whether a cycle is running, whether the shop is
 * automatic, and the time its cycle is counted from. Expected numbers rest on the default tuning:
 * first price 10, growth 1.1, 2 s cycles, one coin per unit, profit doubled at 25 units and speed
 * doubled at 50.
 */
#include "game/Generators/Generator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/Environment/Waypoint.h"
#include "game/Lighting/LightmapSwapper.h"
#include "tests/game/Generators/ShopFixture.h"

namespace rue {
namespace {

using testing::AmountIs;
using testing::Seconds;
using testing::TestEconomy;
using testing::Tuning;

// Shop times are passed in as absolute ticks, so each test writes its moments as offsets from this
// origin. Negative offsets stand for a clock that was set back.
constexpr std::int64_t T0 = engine::Clock::UnixEpochTicks;

class GeneratorTest : public ::testing::Test {
protected:
    // The default argument is required: gtest creates the fixture without arguments for each test.
    explicit GeneratorTest(const Tuning& tuning = {}) : economy(tuning) {}

    // Each call adds a new game object to the scene, which keeps it; callers hold only a
    // reference. All shops made here share one economy, so Money() is the sum of what they paid.
    Generator& MakeShop(GeneratorType type = GeneratorType::Bakery) {
        return scene.CreateGameObject("shop").AddComponent<Generator>(type, economy.data);
    }

    // The spendable balance: cycles raise it, purchases lower it and SetMoney overwrites it.
    double Money() const { return ToDouble(economy.currency.Value()); }
    // Income of the current run. SetMoney and purchases leave it alone, so tests that need a huge
    // balance check payments here instead of through Money().
    double Earned() const { return ToDouble(economy.currency.CurrentRun()); }
    void SetMoney(float amount) { economy.currency.SetValue(BigFloat(amount)); }

    // The order of these members matters: the scene is built from the clock and the log, so both
    // must be declared before it.
    engine::FakeClock clock;
    engine::MemoryLog log;
    engine::Scene scene{clock, 7, &log};
    TestEconomy economy;
};

// --- The production cycle ---

TEST_F(GeneratorTest, AnAutomaticShopPaysEveryWholeCycleAndKeepsTheRest) {
    Generator& shop = MakeShop();
    shop.Init(1, true, true, T0);

    shop.Step(T0 + Seconds(7.5));  // 2 s cycles: three done, half a second into the fourth
    EXPECT_DOUBLE_EQ(Money(), 3.0);
    EXPECT_DOUBLE_EQ(Earned(), 3.0);
    // The last update moves by the paid cycles only, 3 x 2 s, and not to the time of the step. The
    // 1.5 s left over stay between it and the present and count towards the next cycle.
    EXPECT_EQ(shop.LastUpdate(), T0 + Seconds(6));
    EXPECT_TRUE(shop.IsRunning());

    // 1.9 s have passed since the last update at 6 s, so no cycle is complete. At 8.0 s exactly 2
    // s have passed and the fourth one pays.
    shop.Step(T0 + Seconds(7.9));
    EXPECT_DOUBLE_EQ(Money(), 3.0);
    shop.Step(T0 + Seconds(8.0));
    EXPECT_DOUBLE_EQ(Money(), 4.0);
    EXPECT_EQ(shop.LastUpdate(), T0 + Seconds(8));
}

TEST_F(GeneratorTest, AManualShopPaysOnceHoweverLongItWaited) {
    Generator& shop = MakeShop();
    shop.Init(1, true, false, T0);

    shop.Step(T0 + Seconds(100));
    EXPECT_DOUBLE_EQ(Money(), 1.0);
    // The last update is the end of the one paid cycle, not the time of the step. The shop then
    // stops, so the later step has nothing to pay until someone launches it again.
    EXPECT_EQ(shop.LastUpdate(), T0 + Seconds(2));
    EXPECT_FALSE(shop.IsRunning());

    shop.Step(T0 + Seconds(200));
    EXPECT_DOUBLE_EQ(Money(), 1.0);
}

// The cycle runs from the Launch time, not from Init: launched at 1 s, it ends at 3 s. Reaching
// the end is enough, it need not be passed.
TEST_F(GeneratorTest, AManualCycleCompletesExactlyAtItsTime) {
    Generator& shop = MakeShop();
    shop.Init(1, false, false, T0);
    shop.Launch(T0 + Seconds(1));
    shop.Step(T0 + Seconds(2.999));
    EXPECT_TRUE(shop.IsRunning());
    EXPECT_DOUBLE_EQ(Money(), 0.0);
    shop.Step(T0 + Seconds(3));
    EXPECT_FALSE(shop.IsRunning());
    EXPECT_DOUBLE_EQ(Money(), 1.0);
}

TEST_F(GeneratorTest, ACatchUpCountsCyclesByDivisionWhateverTheAbsence) {
    Generator& shop = MakeShop();
    shop.Init(1, true, true, T0);
    const std::int64_t days400 = Seconds(400.0 * 86400.0);
    // 400 days are 34,560,000 s, or 17,280,000 cycles of 2 s. The extra second is half a cycle and
    // must remain unpaid.
    shop.Step(T0 + days400 + Seconds(1));
    EXPECT_NEAR(Money(), 400.0 * 86400.0 / 2.0, 400.0 * 86400.0 / 2.0 * 1e-6);
    // The amount may be off by a millionth, but the last update must be right to the tick, or the
    // error would shift later cycles.
    EXPECT_EQ(shop.LastUpdate(), T0 + days400);
}

TEST_F(GeneratorTest, AClockSetBackPaysNothingUntilItHasCaughtUp) {
    Generator& automatic = MakeShop();
    automatic.Init(1, true, true, T0);
    automatic.Step(T0 - Seconds(3600));
    EXPECT_DOUBLE_EQ(Money(), 0.0);
    // A step from before the last update must not move it back. Otherwise the same stretch of time
    // would be paid again once the clock recovers.
    EXPECT_EQ(automatic.LastUpdate(), T0);
    // Progress is held at 0 for a time before the cycle began, while the remaining time is not
    // capped at one cycle: 10 s until the start plus 2 s of cycle give 12 s.
    EXPECT_EQ(automatic.GetProgress(T0 - Seconds(10)), 0.0f);
    EXPECT_FLOAT_EQ(automatic.GetRemainingSeconds(T0 - Seconds(10)), 12.0f);
    automatic.Step(T0 + Seconds(1.9));
    EXPECT_DOUBLE_EQ(Money(), 0.0);
    automatic.Step(T0 + Seconds(2));
    EXPECT_DOUBLE_EQ(Money(), 1.0);

    // The second shop pays into the same balance, which already holds 1 from the automatic one;
    // hence the total of 2 below.
    Generator& manual = MakeShop(GeneratorType::Cheese);
    manual.Init(1, true, false, T0);
    manual.Step(T0 - Seconds(50));
    EXPECT_TRUE(manual.IsRunning());
    manual.Step(T0 + Seconds(2));
    EXPECT_FALSE(manual.IsRunning());
    EXPECT_DOUBLE_EQ(Money(), 2.0);
}

TEST_F(GeneratorTest, AnAutomaticShopStartsOnlyOnceItOwnsAUnit) {
    Generator& shop = MakeShop();
    shop.Init(0, false, true, T0);
    shop.Step(T0 + Seconds(10));
    EXPECT_FALSE(shop.IsRunning());
    // Without units the step leaves the last update where it was, so the idle time stays visible
    // in it until the shop really starts.
    EXPECT_EQ(shop.LastUpdate(), T0);

    // Exactly the price of the first unit, so the balance is 0 again after the purchase.
    SetMoney(10.0f);
    shop.BuyOne();
    shop.Step(T0 + Seconds(20));  // starts now, pays nothing yet
    EXPECT_TRUE(shop.IsRunning());
    // Starting sets the last update to the time of the step. If it stayed at T0, the 20 s without
    // a running cycle would be paid as ten cycles.
    EXPECT_EQ(shop.LastUpdate(), T0 + Seconds(20));
    EXPECT_DOUBLE_EQ(Money(), 0.0);
    shop.Step(T0 + Seconds(22));
    EXPECT_DOUBLE_EQ(Money(), 1.0);
}

TEST_F(GeneratorTest, LaunchStartsOnlyAStoppedShopWithUnits) {
    Generator& none = MakeShop();
    none.Init(0, false, false, T0);
    none.Launch(T0 + Seconds(5));
    EXPECT_FALSE(none.IsRunning());
    EXPECT_EQ(none.LastUpdate(), T0);

    Generator& running = MakeShop(GeneratorType::Cheese);
    running.Init(3, true, false, T0);
    running.Launch(T0 + Seconds(1));
    // Launching a running shop is ignored. Taking the new time would restart the cycle and lose
    // the second already served.
    EXPECT_EQ(running.LastUpdate(), T0);

    Generator& idle = MakeShop(GeneratorType::Wine);
    idle.Init(3, false, false, T0);
    idle.Launch(T0 + Seconds(1));
    EXPECT_TRUE(idle.IsRunning());
    EXPECT_EQ(idle.LastUpdate(), T0 + Seconds(1));
}

TEST_F(GeneratorTest, ProgressAndRemainingTimeFollowTheCycle) {
    Generator& shop = MakeShop();
    shop.Init(1, false, false, T0);
    // A stopped shop reports no progress and a full cycle remaining, whatever time is asked about.
    EXPECT_EQ(shop.GetProgress(T0 + Seconds(1)), 0.0f);
    EXPECT_EQ(shop.GetRemainingSeconds(T0 + Seconds(1)), 2.0f);

    shop.Launch(T0);
    EXPECT_FLOAT_EQ(shop.GetProgress(T0 + Seconds(0.5)), 0.25f);
    EXPECT_FLOAT_EQ(shop.GetRemainingSeconds(T0 + Seconds(0.5)), 1.5f);
    EXPECT_EQ(shop.GetProgress(T0 + Seconds(3)), 1.0f);  // 1.5 cycles, before the paying step
    // Progress stops at 1 but the remaining time does not stop at 0: 3 s into a 2 s cycle it is
    // -1. Whoever displays it has to expect negative values.
    EXPECT_FLOAT_EQ(shop.GetRemainingSeconds(T0 + Seconds(3)), -1.0f);
}

// The last update moves by whole milliseconds, halves away from zero: a
// 62.5 ms cycle (exact in binary) moves it 63 ms, three of them 188 ms.
TEST(GeneratorRoundingTest, CyclesMoveTheLastUpdateByWholeMilliseconds) {
    // This test needs its own cycle time, so it builds its economy and scene itself instead of
    // using the fixture.
    Tuning tuning;
    tuning.timer = 0.0625f;
    TestEconomy economy(tuning);
    engine::FakeClock clock;
    engine::MemoryLog log;
    engine::Scene scene{clock, 1, &log};
    auto& manual =
        scene.CreateGameObject("m").AddComponent<Generator>(GeneratorType::Bakery, economy.data);
    manual.Init(1, true, false, T0);
    manual.Step(T0 + Seconds(1));
    EXPECT_EQ(manual.LastUpdate(), T0 + 63 * engine::Clock::TicksPerMillisecond);

    auto& automatic =
        scene.CreateGameObject("a").AddComponent<Generator>(GeneratorType::Cheese, economy.data);
    automatic.Init(1, true, true, T0);
    // The rounding applies to the sum, not to each cycle: 3 x 62.5 = 187.5 becomes 188, whereas
    // three cycles rounded one by one would give 189.
    automatic.Step(T0 + Seconds(0.2));  // 3.2 cycles
    EXPECT_EQ(automatic.LastUpdate(), T0 + 188 * engine::Clock::TicksPerMillisecond);
}

// --- The shop in the street ---

class GeneratorStreetTest : public GeneratorTest {
protected:
    // Builds the surroundings a shop acts on when it opens or closes: two street entries, a
    // lightmap switch and listeners that record the events. Init is left to the tests, because
    // Init itself already opens or closes the shop.
    GeneratorStreetTest() {
        settings.SetLightmaps({{}, {}});
        auto& renderer = scene.CreateGameObject("facade").AddComponent<engine::Renderer>();
        // The facade uses the second of the two lightmaps, so that is the slot the swapper changes
        // and the one Look() reads.
        renderer.SetLightmapIndex(1);
        open.Light.name = "open";
        closed.Light.name = "closed";
        swapper = &scene.CreateGameObject("switch").AddComponent<LightmapSwapper>(&renderer, open,
                                                                                  closed);
        entryA = &scene.CreateGameObject("entryA").AddComponent<Waypoint>();
        entryB = &scene.CreateGameObject("entryB").AddComponent<Waypoint>();
        shop = &MakeShop();
        shop->SetEntries({entryA, entryB});
        shop->SetLightmaps({swapper});
        // The listeners append to the fixture's list, so a test can check the order of events as
        // well as their number.
        shop->OnShopOpen().AddListener([this] { events.push_back("open"); });
        shop->OnShopClose().AddListener([this] { events.push_back("close"); });
    }

    std::string Look() const { return settings.Lightmaps()[1].lightmapColor.name; }

    // Initialised from the inherited scene, which exists by then because the base class is built
    // first. The service is therefore in place before the constructor body fills its lightmaps.
    engine::LightmapSettings& settings = scene.AddService<engine::LightmapSettings>();
    CustomLightData open;
    CustomLightData closed;
    LightmapSwapper* swapper = nullptr;
    Waypoint* entryA = nullptr;
    Waypoint* entryB = nullptr;
    Generator* shop = nullptr;
    std::vector<std::string> events;
};

// Init applies the whole state each time, even on the first call: a shop with no units fires the
// close event although it was never open. A second Init on the same shop switches entries,
// lightmap and event together.
TEST_F(GeneratorStreetTest, InitClosesAShopWithoutUnitsAndOpensOneWithUnits) {
    shop->Init(0, false, false, T0);
    EXPECT_FALSE(entryA->IsActive());
    EXPECT_FALSE(entryB->IsActive());
    EXPECT_EQ(Look(), "closed");
    EXPECT_EQ(events, (std::vector<std::string>{"close"}));

    shop->Init(4, false, false, T0);
    EXPECT_TRUE(entryA->IsActive());
    EXPECT_TRUE(entryB->IsActive());
    EXPECT_EQ(Look(), "open");
    EXPECT_EQ(events, (std::vector<std::string>{"close", "open"}));
}

TEST_F(GeneratorStreetTest, InitRemovesTheCustomerHeadingIn) {
    auto& pedestrian = scene.CreateGameObject("pedestrian");
    auto& walker = pedestrian.AddComponent<Waypoint>();  // any component stands in for it
    shop->RegisterCustomer(walker);
    EXPECT_EQ(shop->Customer(), &walker);

    shop->Init(1, false, false, T0);
    EXPECT_EQ(shop->Customer(), nullptr);
    EXPECT_TRUE(pedestrian.IsDestroyed());
    // Destroying only marks the object; it stays readable until the scene steps. The reference is
    // taken in that interval and must read as empty after the step, when the plain one may no
    // longer be used.
    const engine::Ref<engine::GameObject> gone(&pedestrian);
    scene.Step(0.02f);
    EXPECT_FALSE(gone);

    // A customer destroyed by someone else is simply forgotten.
    auto& other = scene.CreateGameObject("other").AddComponent<Waypoint>();
    shop->RegisterCustomer(other);
    scene.Destroy(other.GetGameObject());
    scene.Step(0.02f);
    // The shop must not keep a dangling customer: once the scene has removed the object, it reads
    // as null, and the Init that follows has nothing to destroy.
    EXPECT_EQ(shop->Customer(), nullptr);
    shop->Init(1, false, false, T0);

    auto& third = scene.CreateGameObject("third").AddComponent<Waypoint>();
    shop->RegisterCustomer(third);
    // Clearing only forgets the customer, so the next Init leaves the pedestrian alive. Init
    // destroys just the one still registered.
    shop->ClearCustomer();
    shop->Init(1, false, false, T0);
    EXPECT_FALSE(third.GetGameObject().IsDestroyed());
}

// --- Purchasing ---

TEST_F(GeneratorTest, BuyingAUnitTakesItsPriceAndRefreshesProductionAndTimer) {
    Generator& shop = MakeShop();
    shop.Init(24, false, false, T0);
    EXPECT_TRUE(AmountIs(shop.GetCurrentProduction(), 24.0));

    // The next unit costs the base price times 1.1 for each one owned: 10 x 1.1^24, about 98.50.
    // The balance set below, 0.1% short of that, must be refused.
    const double price = 10.0 * std::pow(1.1, 24);
    EXPECT_NEAR(ToDouble(shop.GetCurrentCost()), price, price * 1e-5);
    SetMoney(static_cast<float>(price * 0.999));
    EXPECT_FALSE(shop.CanBuy());
    shop.BuyOne();
    EXPECT_EQ(shop.Owned(), 24);

    SetMoney(1000.0f);
    EXPECT_TRUE(shop.CanBuy());
    std::vector<std::string> events;
    // BuyOne is the silent way to buy. Buy raises the purchase and milestone events, so swapping
    // one for the other changes what listeners hear.
    shop.OnBuy().AddListener([&] { events.push_back("buy"); });
    shop.OnProfitUnlock().AddListener([&] { events.push_back("profit"); });
    shop.BuyOne();  // reaches the profit milestone at 25, and says nothing
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(shop.Owned(), 25);
    EXPECT_NEAR(Money(), 1000.0 - price, 1e-3);
    EXPECT_FALSE(shop.IsRunning());
    EXPECT_DOUBLE_EQ(ToDouble(shop.GetProductionPerSeconds()), 25.0);  // 25 x 2 per 2 s

    shop.Launch(T0);
    // 25 units doubled pay 50 per cycle. The purchase alone must have refreshed the production, as
    // no refresh is called here.
    shop.Step(T0 + Seconds(2));
    EXPECT_NEAR(Money(), 1000.0 - price + 50.0, 1e-3);
}

TEST_F(GeneratorTest, ACycleInProgressRunsAtTheSpeedAPurchaseJustGaveIt) {
    Generator& shop = MakeShop();
    shop.Init(49, true, true, T0);  // 2 s cycles; the 50th unit halves them
    shop.Step(T0 + Seconds(0.6));
    EXPECT_DOUBLE_EQ(Earned(), 0.0);

    SetMoney(1e9f);
    // The purchase keeps the start of the cycle at T0 and only shortens its length from 2 s to 1
    // s. The cycle therefore ends at 1.0 s, not a full new cycle after the purchase.
    shop.Buy(1);
    shop.Step(T0 + Seconds(0.999));
    EXPECT_DOUBLE_EQ(Earned(), 0.0);
    shop.Step(T0 + Seconds(1.0));
    EXPECT_DOUBLE_EQ(Earned(), 100.0);  // 50 units, doubled from 25 on
    EXPECT_EQ(shop.LastUpdate(), T0 + Seconds(1));

    // Stepped a millisecond at a time, the next cycles end on the same ticks.
    for (int ms = 1001; ms <= 3000; ++ms) {
        shop.Step(T0 + Seconds(ms / 1000.0));
        SCOPED_TRACE(ms);
        // The division by 1000 is on integers, so the expected total rises only on a full second:
        // 100 at 1999 ms, 200 at 2000 ms.
        ASSERT_DOUBLE_EQ(Earned(), 100.0 * (ms / 1000));
    }
    EXPECT_EQ(shop.LastUpdate(), T0 + Seconds(3));
}

// The cycle count must agree with the single-precision division it stands
// for, at and around whole numbers of cycles, for cycle times the shops reach.
TEST_F(GeneratorTest, CompletedCyclesCountAsTheExactDivisionDoes) {
    const float cycles[] = {2.0f, 0.4f, 0.1f, 1.0f / 3.0f, 0.0123f, 7.77f, 86400.5f};
    for (const float cycle : cycles) {
        SCOPED_TRACE(cycle);
        TestEconomy tuned(Tuning{.timer = cycle});
        Generator& shop = scene.CreateGameObject("shop").AddComponent<Generator>(
            GeneratorType::Bakery, tuned.data);
        shop.Init(1, true, true, T0);
        const BigFloat timer = shop.CycleSeconds();
        const double seconds = ToDouble(timer);
        // The largest count, 2e7, lies above 2^24, where single precision no longer holds every
        // whole number, so count and division must agree on the rounding too.
        for (double n : {0.0, 1.0, 2.0, 3.0, 10.0, 99.0, 1000.0, 65535.0, 1e6, 2e7}) {
            // Offsets in fractions of a cycle. The tiny ones land just before or after a boundary,
            // where one rounding difference changes the count by one.
            for (double nudge : {-1e-3, -1e-6, -1e-9, 0.0, 1e-9, 1e-6, 1e-3, 0.5}) {
                // With n = 0 the negative nudges would give a negative time, so they are raised to
                // 0.
                const double elapsed = std::max(0.0, (n + nudge) * seconds);
                SCOPED_TRACE(elapsed);
                // The cast drops the fraction, so a cycle counts only once it is complete.
                ASSERT_EQ(shop.CompletedCycles(elapsed),
                          static_cast<std::uint64_t>(BigFloat(elapsed) / timer));
            }
        }
        for (int ms = 0; ms <= 20000; ++ms) {  // frames of any length up to 20 s
            const double elapsed = ms / 1000.0;
            ASSERT_EQ(shop.CompletedCycles(elapsed),
                      static_cast<std::uint64_t>(BigFloat(elapsed) / timer))
                << elapsed;
        }
    }
}

// One batch purchase: units before, units after, and the events expected in the order they fire.
struct MilestoneCase {
    std::int32_t from;
    std::int32_t to;
    std::vector<std::string> events;
};

class GeneratorMilestoneTest : public GeneratorTest,
                               public ::testing::WithParamInterface<MilestoneCase> {};

// The batch is judged by its two end points, not unit by unit. From 20 to 60 it passes both 25 and
// 50, yet fires one combined event instead of a profit and a speed event, and the purchase event
// comes first.
TEST_P(GeneratorMilestoneTest, ABatchFiresTheBuyEventAndAtMostOneMilestoneEvent) {
    const MilestoneCase& c = GetParam();
    Generator& shop = MakeShop();
    shop.Init(c.from, false, false, T0);
    std::vector<std::string> events;
    shop.OnBuy().AddListener([&] { events.push_back("buy"); });
    shop.OnProfitUnlock().AddListener([&] { events.push_back("profit"); });
    shop.OnSpeedUnlock().AddListener([&] { events.push_back("speed"); });
    shop.OnProfitAndSpeedUnlock().AddListener([&] { events.push_back("profit+speed"); });
    SetMoney(1e9f);

    shop.Buy(c.to - c.from);
    EXPECT_EQ(shop.Owned(), c.to);
    EXPECT_EQ(events, c.events);
    const double profit = c.to >= 25 ? 2.0 : 1.0;
    const double speed = c.to >= 50 ? 2.0 : 1.0;
    // Units times profit over the shortened cycle: 60 units give 60 x 2 / (2 / 2) = 120 per
    // second, 30 units give 30 x 2 / 2 = 30.
    EXPECT_TRUE(AmountIs(shop.GetProductionPerSeconds(), c.to * profit / (2.0 / speed)));
}

// Landing exactly on a milestone counts, as 24 to 25 shows. From 30 to 40 none fires, because 25
// was already behind and 50 is not reached.
INSTANTIATE_TEST_SUITE_P(MilestonesAt25ProfitAnd50Speed, GeneratorMilestoneTest,
                         ::testing::Values(MilestoneCase{20, 30, {"buy", "profit"}},
                                           MilestoneCase{30, 40, {"buy"}},
                                           MilestoneCase{40, 60, {"buy", "speed"}},
                                           MilestoneCase{20, 60, {"buy", "profit+speed"}},
                                           MilestoneCase{24, 25, {"buy", "profit"}},
                                           MilestoneCase{0, 1, {"buy"}}));

TEST_F(GeneratorTest, APurchaseNotCoveredOrOfNoUnitsChangesNothing) {
    Generator& shop = MakeShop();
    shop.Init(5, false, false, T0);
    int fired = 0;
    shop.OnBuy().AddListener([&] { ++fired; });
    const float money = 40.0f;  // ten units cost about 235

    // A batch is all or nothing: the balance of 40 would cover two units, 16.11 + 17.72, but
    // asking for ten buys none. Zero and negative counts must neither refund money nor remove
    // units.
    for (std::int32_t count : {10, 0, -1, -25}) {
        SCOPED_TRACE(count);
        SetMoney(money);
        shop.Buy(count);
        EXPECT_EQ(shop.Owned(), 5);
        EXPECT_DOUBLE_EQ(Money(), money);
        EXPECT_EQ(fired, 0);
    }
    // Affordable does not mean that something happens: zero units can be bought at any balance,
    // yet Buy(0) fires no event.
    EXPECT_TRUE(shop.CanBuy(0));
    EXPECT_EQ(shop.GetCostFor(0).real, "0.00");
    EXPECT_EQ(shop.GetCostFor(0).unit, "");
}

TEST_F(GeneratorTest, InitTakesANegativeCountAsItIs) {
    Generator& shop = MakeShop();
    shop.Init(-1, false, false, T0);
    EXPECT_EQ(shop.Owned(), -1);
    // A price is the same whether it is the first asked for or not.
    const BigFloatStrings first = shop.GetCostFor(-1);
    EXPECT_NE(first.real, "0.00");
    // Asking for another count in between would expose a price that depends on what was asked
    // before.
    shop.GetCostFor(10);
    EXPECT_EQ(shop.GetCostFor(-1).real, first.real);
}

TEST_F(GeneratorTest, TheRevisionMovesOnWithEveryChangeOfUnitsOrAutomatic) {
    Generator& shop = MakeShop();
    shop.Init(1, false, false, T0);
    // One action on the shop and whether it should move the revision.
    struct Change {
        const char* name;
        std::function<void()> make;
        bool moves;
    };
    // The actions run in this order on one shop, each starting from the state the last one left.
    // The final entry empties the balance, so a purchase added after it would not be covered.
    const Change changes[] = {
        {"a unit bought", [&] { shop.BuyOne(); }, true},
        {"ten units bought", [&] { shop.Buy(10); }, true},
        {"a manager hired", [&] { shop.SetIsAuto(); }, true},
        {"the state loaded again", [&] { shop.Init(12, false, true, T0); }, true},
        {"cycles paid", [&] { shop.Step(T0 + Seconds(100)); }, false},
        {"a cycle started", [&] { shop.Launch(T0 + Seconds(200)); }, false},
        {"prices asked for", [&] { shop.GetCostFor(100); }, false},
        {"no unit bought", [&] { shop.Buy(0); }, false},
        {"a unit not covered",
         [&] {
             SetMoney(0.0f);
             shop.Buy(1);
         },
         false},
    };
    SetMoney(1.0e6f);
    for (const Change& change : changes) {
        const std::uint64_t before = shop.Revision();
        change.make();
        // Only a difference is required, not a step of one, so the revision tells that something
        // changed and not how often.
        EXPECT_EQ(shop.Revision() != before, change.moves) << change.name;
    }
}

TEST_F(GeneratorTest, PricesAreShownAsThePlayerReadsThem) {
    Generator& shop = MakeShop();
    shop.Init(0, false, false, T0);
    EXPECT_EQ(shop.GetCostNext().real, "10.00");
    // 10 x (1.1^10 - 1) / 0.1 = 159.37
    EXPECT_EQ(shop.GetCostTen().real, "159.37");
    EXPECT_EQ(shop.GetCostHundred().unit, "million");
    // The price grows with 1.1^n: a thousand units cost about 2.47 x 10^43, far beyond the range
    // of a plain float, which is why amounts carry an exponent.
    EXPECT_EQ(shop.GetCostThousand().unit, "tredecillion");
    SetMoney(159.5f);
    // Ten units cost 159.37 and fit into 159.50; the eleventh would add another 25.94.
    EXPECT_EQ(shop.GetMaxCountToBuy(), 10);
    EXPECT_EQ(shop.GetCostMax().real, "159.37");
    EXPECT_EQ(Generator::GetMaxCountToBuy(BigFloat(10.0f), BigFloat(1.1f), BigFloat(159.5f), 0),
              10);
    // The last argument is the number already owned, which raises the first price to 25.94. Five
    // units then cost about 158.35 and a sixth would bring the sum to about 200.
    EXPECT_EQ(Generator::GetMaxCountToBuy(BigFloat(10.0f), BigFloat(1.1f), BigFloat(159.5f), 10),
              5);
}

// Progress is measured from the previous milestone, not from zero: 30 units are 5 of the 25 steps
// between 25 and 50, hence 0.2. Where no next level is reported, the level is -1 and progress is
// 1; the count is then 1 for an empty shop and the negated number of units past the last
// milestone.
TEST_F(GeneratorTest, MilestoneProgressAlongTheRoadToTheNextLevel) {
    struct Case {
        std::int32_t owned;
        std::int32_t next;
        std::int32_t countToNext;
        float progress;
    };
    Generator& shop = MakeShop();
    for (const Case& c :
         {Case{0, -1, 1, 1.0f}, Case{10, 25, 15, 0.4f}, Case{20, 25, 5, 0.8f},
          Case{30, 50, 20, 0.2f}, Case{50, -1, -50, 1.0f}, Case{60, -1, -60, 1.0f}}) {
        SCOPED_TRACE(c.owned);
        shop.Init(c.owned, false, false, T0);
        EXPECT_EQ(shop.IsNextBonusExists(), c.next > 0);
        EXPECT_EQ(shop.GetNextBonusLevel(), c.next);
        EXPECT_EQ(shop.GetCountToNextBonus(), c.countToNext);
        EXPECT_FLOAT_EQ(shop.GetProgressToNextBonus(), c.progress);
    }
    shop.Init(20, false, false, T0);
    // Sum of the five prices from the 21st unit to the 25th, as a geometric series: about 67.27 x
    // 6.105 = 410.7.
    const double fiveMore = 10.0 * std::pow(1.1, 20) * (std::pow(1.1, 5) - 1.0) / 0.1;
    EXPECT_NEAR(ToDouble(shop.GetCostToNextBonus()), fiveMore, fiveMore * 1e-5);
}

TEST_F(GeneratorTest, ProductionPerSecondAndTheGainOfOneMoreUnit) {
    Generator& shop = MakeShop();
    shop.Init(0, false, false, T0);
    // Value and exponent are checked separately, since a zero has to come out with exponent 0 as
    // well.
    EXPECT_EQ(shop.GetProductionPerSeconds().Value(), 0.0f);
    EXPECT_EQ(shop.GetProductionPerSeconds().Exponent(), 0);
    EXPECT_TRUE(AmountIs(shop.GetProductionGainPerSecondsIfUpgrade(), 0.5));

    shop.Init(24, false, false, T0);  // one more reaches the x2 profit milestone
    EXPECT_TRUE(AmountIs(shop.GetProductionPerSeconds(), 12.0));
    // The gain includes the milestone the next unit would reach: 25 units x 2 over 2 s make 25 per
    // second against 12 now, so 13 rather than 0.5.
    EXPECT_TRUE(AmountIs(shop.GetProductionGainPerSecondsIfUpgrade(), 25.0 - 12.0));
    const double price = 10.0 * std::pow(1.1, 24);
    EXPECT_NEAR(ToDouble(shop.GetGainCostRatioIfUpgrade()), 13.0 / price, 13.0 / price * 1e-5);
    // The gain is a preview: working it out must leave the unit count and the cached production as
    // they were.
    EXPECT_EQ(shop.Owned(), 24);  // nothing cached moved
    EXPECT_TRUE(AmountIs(shop.GetProductionPerSeconds(), 12.0));
}

// Bonuses for all shops and for the shop's own type multiply each other, while the Cheese one must
// leave the bakery alone. Buying a bonus does not reach the shop by itself; the caller has to
// refresh it.
TEST(GeneratorEconomyTest, UpgradesAndReputationMultiplyProductionAndSpeed) {
    std::vector<BuyableBonus> upgrades = {
        BuyableBonus(GeneratorType::All, 3.0f, MultiplierType::Profit, BigFloat(1.0f)),
        BuyableBonus(GeneratorType::Bakery, 2.0f, MultiplierType::Speed, BigFloat(1.0f)),
        BuyableBonus(GeneratorType::Cheese, 5.0f, MultiplierType::Profit, BigFloat(1.0f)),
    };
    TestEconomy economy({}, upgrades);
    engine::FakeClock clock;
    engine::MemoryLog log;
    engine::Scene scene{clock, 1, &log};
    auto& bakery =
        scene.CreateGameObject("b").AddComponent<Generator>(GeneratorType::Bakery, economy.data);
    bakery.Init(30, false, false, T0);
    EXPECT_DOUBLE_EQ(ToDouble(bakery.GetCurrentProduction()), 60.0);  // profit milestone only

    economy.bonuses.SetIsPurchased(0);
    economy.bonuses.SetIsPurchased(1);
    economy.currency.SetPreviousRuns(BigFloat(10000.0f));  // reputation 100: profit x2
    // The caches keep their values until refreshed.
    EXPECT_TRUE(AmountIs(bakery.GetProductionPerSeconds(), 30.0));
    // Production and timer are cached separately and each needs its own refresh. Production
    // becomes 30 units x 2 milestone x 3 upgrade x 2 reputation = 360, and the speed bonus cuts
    // the cycle from 2 s to 1 s.
    bakery.RefreshCurrentProduction();
    bakery.RefreshCurrentTimer();
    EXPECT_NEAR(ToDouble(bakery.GetCurrentProduction()), 30.0 * 2 * 3 * 2, 1e-3);
    EXPECT_TRUE(AmountIs(bakery.GetCurrentTimer(), 1.0));
    EXPECT_NEAR(ToDouble(bakery.GetProductionPerSeconds()), 360.0, 1e-3);
}

// A shop whose cycle is shorter than a frame pays the same few counts of
// cycles frame after frame; whatever changes its production, the next
// payment is the new production times the count.
TEST(GeneratorPaymentTest, EveryChangeOfProductionChangesWhatTheCyclesPay) {
    struct Case {
        const char* name;
        std::function<void(Generator&, TestEconomy&, std::int64_t now)> change;
    };
    // Each change gets a fresh shop and economy. The new start passes the current time to Init;
    // with T0 the shop would owe the four cycles already paid.
    const Case cases[] = {
        {"one unit bought", [](Generator& shop, TestEconomy&, std::int64_t) { shop.BuyOne(); }},
        {"a batch bought", [](Generator& shop, TestEconomy&, std::int64_t) { shop.Buy(3); }},
        {"an upgrade refreshed",
         [](Generator& shop, TestEconomy& economy, std::int64_t) {
             economy.bonuses.SetIsPurchased(0);
             shop.RefreshCurrentProduction();
         }},
        {"a new start",
         [](Generator& shop, TestEconomy&, std::int64_t now) { shop.Init(7, true, true, now); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestEconomy economy(
            {}, {BuyableBonus(GeneratorType::All, 3.0f, MultiplierType::Profit, BigFloat(1.0f))});
        engine::FakeClock clock;
        engine::MemoryLog log;
        engine::Scene scene{clock, 1, &log};
        auto& shop = scene.CreateGameObject("b").AddComponent<Generator>(GeneratorType::Bakery,
                                                                         economy.data);
        shop.Init(1, true, true, T0);
        economy.currency.SetValue(BigFloat(1000.0f));
        std::int64_t now = T0;
        // Steps of one and of two cycles (2 s each); what each paid.
        const auto paid = [&](int cycles) {
            // Measures one step as a difference in balance. Purchases are made outside this
            // helper, so their price never enters the result.
            const double before = ToDouble(economy.currency.Value());
            now += Seconds(2.0 * cycles);
            shop.Step(now);
            return ToDouble(economy.currency.Value()) - before;
        };
        // One and two cycles are both paid before the change and again after it, so an amount
        // remembered for either count would show up as a stale payment.
        EXPECT_NEAR(paid(1), 1.0, 1e-3);
        EXPECT_NEAR(paid(2), 2.0, 1e-3);
        EXPECT_NEAR(paid(1), 1.0, 1e-3);
        c.change(shop, economy, now);
        const double production = ToDouble(shop.GetCurrentProduction());
        // Guards the test itself: production started at 1, and a change that had no effect would
        // let the checks below pass without proving anything.
        ASSERT_GT(production, 1.5);
        EXPECT_NEAR(paid(1), production, 1e-3);
        EXPECT_NEAR(paid(2), 2.0 * production, 1e-3);
    }
}

TEST(GeneratorTypeTest, OnlyTheTwelveShopTypesMakeAShop) {
    TestEconomy economy;
    engine::FakeClock clock;
    engine::MemoryLog log;
    engine::Scene scene{clock, 1, &log};
    for (GeneratorType type :
         {GeneratorType::All, GeneratorType::Percent, static_cast<GeneratorType>(14)}) {
        // The type is checked on construction, and the exception must come through AddComponent to
        // the caller.
        EXPECT_THROW(scene.CreateGameObject("x").AddComponent<Generator>(type, economy.data),
                     std::invalid_argument);
    }
    auto& jewelry =
        scene.CreateGameObject("j").AddComponent<Generator>(GeneratorType::Jewelry, economy.data);
    // A shop not yet initialised counts one unit, not zero, so its state should not be relied on
    // before Init.
    EXPECT_EQ(jewelry.Owned(), 1);  // until Init runs
    EXPECT_EQ(jewelry.Data(), economy.data.GetDataFor(GeneratorType::Jewelry));
}

}  // namespace
}  // namespace rue
