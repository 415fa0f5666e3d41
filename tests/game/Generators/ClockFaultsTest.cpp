// The wall clock going wrong under the game: set back a day, forward a year,
// and jumping back and forth in the middle of a cycle, for manual and
// automatic shops, the reward bubble and the welcome-back summary. Money
// never goes negative or non-finite, nothing crashes, and every payout is
// what the rules give for the clock the game saw: a manual cycle pays once
// when its time is up, an automatic shop pays every whole cycle since its
// last update and nothing while the clock is behind it, a bubble pays its
// seconds of production whatever the clock says.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Scene/HeadlessRunner.h"
#include "engine/UI/Label.h"
#include "game/Manager/Manager.h"
#include "game/UI/WelcomeBack.h"
#include "tests/game/Ads/BubbleFixture.h"
#include "tests/game/Generators/ShopFixture.h"
#include "tests/game/SaveSystem/SessionFixture.h"
#include "tests/support/Figures.h"

namespace rue {
namespace {

constexpr double Day = 86'400.0;
constexpr double Year = 365.0 * Day;
constexpr std::int64_t Start = 638'400'000'000'000'000LL;  // early 2024

bool FiniteAndNotNegative(BigFloat amount) {
    return std::isfinite(amount.Value()) && amount.Value() >= 0.0f;
}

// A clock scenario: the wall clock set to these offsets from the start of a
// cycle, in turn, in seconds (fractions of a cycle are given as cycles).
struct ClockSteps {
    const char* name;
    std::vector<double> seconds;  // absolute offsets
    std::vector<double> cycles;   // plus this many cycles
};

const std::vector<ClockSteps>& Scenarios() {
    static const std::vector<ClockSteps> scenarios = {
        {"BackADay", {0, -Day, -Day, -Day + 10, 0, 0, 0}, {0.5, 0.5, 3, 0, 0.9, 1.0, 3.5}},
        {"ForwardAYear", {0, Year, Year, Year, Year}, {0.5, 0, 0.5, 1.2, 10}},
        {"JumpingDuringACycle",
         {0, Year, 0, -Day, Year, 2 * Year, 0, 2 * Year},
         {0.2, 0.9, 0.3, 0, 5, 0, 0.1, 7.5}},
    };
    return scenarios;
}

// One shop of 10 units (2-second cycles paying 1 a unit) on a clock of
// its own.
struct ShopUnderClock {
    ShopUnderClock() {
        engine::Scene::BuildScope scope(scene);
        shop = &scene.CreateGameObject("shop").AddComponent<Generator>(GeneratorType::Bakery,
                                                                       economy.data);
    }
    engine::FakeClock clock{Start};
    engine::MemoryLog log;
    engine::Scene scene{clock, 1, &log};
    testing::TestEconomy economy;
    Generator* shop = nullptr;
};

// Runs one scenario; gives the cycles paid, and the clock steps in `steps`.
double RunShopScenario(const ClockSteps& scenario, bool automatic, long long& steps) {
    ShopUnderClock world;
    Generator* shop = world.shop;
    engine::FakeClock& clock = world.clock;
    Currency& money = world.economy.currency;
    shop->Init(10, false, automatic, clock.NowTicks());
    const double cycle = static_cast<double>(static_cast<float>(shop->GetCurrentTimer()));
    const double production = ToDouble(shop->GetCurrentProduction());
    if (automatic) {
        shop->Step(clock.NowTicks());  // an automatic shop starts on its own
    } else {
        shop->Launch(clock.NowTicks());
    }
    const std::int64_t t0 = shop->LastUpdate();
    int payouts = 0;
    double cyclesPaid = 0.0;
    for (std::size_t i = 0; i < scenario.seconds.size(); ++i) {
        const double offset = scenario.seconds[i] + scenario.cycles[i] * cycle;
        SCOPED_TRACE("step " + std::to_string(i) + ": clock at " + std::to_string(offset) + " s");
        ++steps;
        clock.Set(t0 + testing::Seconds(offset));
        // Each step's payout on its own: a small payout added to a year of
        // earnings would drown in the single-precision mantissa.
        money.SetValue(BigFloat());
        const std::int64_t lastBefore = shop->LastUpdate();
        const bool wasRunning = shop->IsRunning();
        shop->Step(clock.NowTicks());
        const double paid = ToDouble(money.Value());
        EXPECT_TRUE(FiniteAndNotNegative(money.Value()));
        const double behind = engine::Clock::SecondsBetween(lastBefore, clock.NowTicks());
        const double cycles = std::round(paid / production);
        EXPECT_NEAR(paid, cycles * production, production * 1e-3 + cycles * production * 2e-6);
        if (behind < cycle || !wasRunning) {
            // The clock is behind the cycle's start, or the cycle is not over.
            EXPECT_EQ(paid, 0.0);
            EXPECT_EQ(shop->LastUpdate(), lastBefore);
        } else if (automatic) {
            // Every whole cycle since the last update, counted at once.
            EXPECT_NEAR(cycles, std::floor(behind / cycle), 1.0 + 2e-6 * cycles);
            EXPECT_NEAR(engine::Clock::SecondsBetween(lastBefore, shop->LastUpdate()),
                        cycles * cycle, 1e-3 * cycles + 1e-3);
            EXPECT_LT(engine::Clock::SecondsBetween(shop->LastUpdate(), clock.NowTicks()),
                      cycle + 1e-3);
        } else {
            // A manual cycle pays once, however late, and stops.
            EXPECT_EQ(cycles, 1.0);
            EXPECT_FALSE(shop->IsRunning());
        }
        cyclesPaid += cycles;
        payouts += paid > 0.0 ? 1 : 0;
        const float progress = shop->GetProgress(clock.NowTicks());
        EXPECT_GE(progress, 0.0f);
        EXPECT_LE(progress, 1.0f);
        EXPECT_TRUE(std::isfinite(shop->GetRemainingSeconds(clock.NowTicks())));
        if (!automatic && !shop->IsRunning()) {
            shop->Launch(clock.NowTicks());  // the player taps again
        }
    }
    EXPECT_GT(payouts, 0) << "the scenario never let a cycle end";
    return cyclesPaid;
}

TEST(ShopClockFaultsTest, ManualAndAutomaticShopsPayWhatTheRulesGiveForTheClockTheySee) {
    long long steps = 0;
    long long cases = 0;
    double cycles = 0.0;
    for (const ClockSteps& scenario : Scenarios()) {
        for (const bool automatic : {false, true}) {
            SCOPED_TRACE(std::string(scenario.name) + (automatic ? ", automatic" : ", manual"));
            cycles += RunShopScenario(scenario, automatic, steps);
            ++cases;
        }
    }
    testing::ReportFigure({"clock faults, shops", steps, steps, 0,
                           std::to_string(cases) + " scenarios (back a day, forward a year, " +
                               "jumping in a cycle; manual and automatic), " +
                               std::to_string(static_cast<long long>(cycles)) + " cycles paid"});
}

// The bubble: the wait before the next one follows the clock it is given (a
// clock set back holds it back until the clock has caught up), and a tap pays
// its seconds of production once, whatever the clock did.
class BubbleClockFaultsTest : public testing::BubbleTest {};

TEST_F(BubbleClockFaultsTest, TheWaitFollowsTheClockAndATapPaysItsSecondsOfProduction) {
    StandInCarrier& carrier = Carrier();
    Frames(1);
    const std::int64_t reference = bulles.LastSpawnTime();

    clock.AdvanceTicks(-testing::Seconds(Day));  // back a day
    EXPECT_FALSE(bulles.IsBulleReady());
    EXPECT_FALSE(carrier.Offer());
    clock.Set(reference + testing::Seconds(30.0) + 1);  // caught up, and the delay passed
    EXPECT_TRUE(bulles.IsBulleReady());

    clock.AdvanceTicks(testing::Seconds(Year));  // forward a year
    ASSERT_TRUE(carrier.Offer());
    EXPECT_FALSE(bulles.IsBulleReady()) << "one bubble at a time";
    clock.AdvanceTicks(-testing::Seconds(Day));  // back a day while it is carried
    const double before = ToDouble(Money().Value());
    bulles.ClickOnBulle(2);  // x3
    // 30 seconds of 2 a second, times three: the clock's jumps change nothing.
    EXPECT_NEAR(ToDouble(Money().Value()) - before, 180.0, 1e-3);
    EXPECT_TRUE(FiniteAndNotNegative(Money().Value()));
    EXPECT_EQ(bulles.LastSpawnTime(), clock.NowTicks() + testing::Seconds(90.0));
    EXPECT_FALSE(bulles.IsBulleReady());
    clock.AdvanceTicks(testing::Seconds(Year));
    EXPECT_TRUE(bulles.IsBulleReady());
    testing::ReportFigure(
        {"clock faults, bubble", 5, 5, 0, "back a day, forward a year, back a day while carried"});
}

// The welcome-back summary after the clock moved while the game was closed.
struct Away {
    const char* name;
    double seconds;         // wall clock from the save to the start
    double jumpAfterStart;  // and once more between the two frames it measures over
    bool greeted;
    const char* duration;  // what the summary says, when it shows
};

// A session started after the clock moved, with the summary panel.
class WelcomeSession final : public testing::SessionFixture {
public:
    void TestBody() override {}

    void StartSession() {
        engine::Scene::BuildScope scope(scene);
        engine::GameObject& panel = scene.CreateGameObject("welcome panel");
        duration = &scene.CreateGameObject("duration", &panel.GetTransform())
                        .AddComponent<engine::Label>();
        amount =
            &scene.CreateGameObject("amount", &panel.GetTransform()).AddComponent<engine::Label>();
        panel.SetActive(false);
        container = &panel;
        welcome = &scene.CreateGameObject("welcome").AddComponent<WelcomeBack>(
            duration, amount, container, economy.currency);
        scene.CreateGameObject("manager").AddComponent<Manager>(saveSystem, welcome,
                                                                Manager::StartUpSteps{});
    }

    engine::HeadlessRunner runner{scene, clock};
    engine::Label* duration = nullptr;
    engine::Label* amount = nullptr;
    engine::GameObject* container = nullptr;
    WelcomeBack* welcome = nullptr;
};

TEST(WelcomeBackClockFaultsTest, GreetsOnlyForTimeAwayAndPaysTheCyclesOfTheClock) {
    const Away cases[] = {
        {"back a day", -Day, 0.0, false, ""},
        {"forward a year", Year, 0.0, true, "365d 0h 0m 0s"},
        {"away, then back a day while measuring", 600.0, -Day, true, "10m 0s"},
        {"back a day, then forward a year while measuring", -Day, Year, false, ""},
    };
    for (const Away& away : cases) {
        SCOPED_TRACE(away.name);
        WelcomeSession session;
        session.Build();
        // Two automatic shops (2-second cycles paying 1 a unit) and money.
        session.Shop(1).Init(10, true, true, session.clock.NowTicks());
        session.Shop(2).Init(4, true, true, session.clock.NowTicks());
        Currency& money = session.economy.currency;
        money.SetValue(BigFloat(100.0f));
        ASSERT_TRUE(session.saveSystem->Save());
        const std::int64_t saved = session.clock.NowTicks();

        session.clock.AdvanceTicks(testing::Seconds(away.seconds));
        session.StartSession();
        session.runner.RunFrames(1, 0.1f);
        double latest = engine::Clock::SecondsBetween(saved, session.clock.NowTicks());
        session.clock.AdvanceTicks(testing::Seconds(away.jumpAfterStart));
        session.runner.RunFrames(3, 0.1f);
        latest = std::max(latest, engine::Clock::SecondsBetween(saved, session.clock.NowTicks()));

        EXPECT_EQ(session.container->ActiveSelf(), away.greeted);
        if (away.greeted) {
            EXPECT_NE(session.duration->Text().find(away.duration), std::string::npos)
                << session.duration->Text();
            EXPECT_EQ(session.amount->Text().find('-'), std::string::npos)
                << session.amount->Text();
        }
        EXPECT_TRUE(FiniteAndNotNegative(money.Value()));
        // Each shop paid every whole cycle between its last update and the
        // latest clock it stepped at, and nothing for a clock behind it.
        const double cycles = std::max(0.0, std::floor(latest / 2.0));
        EXPECT_NEAR(ToDouble(money.Value()), 100.0 + 14.0 * cycles, 15.0 + 14.0 * cycles * 2e-6);
    }
    testing::ReportFigure({"clock faults, welcome back", 4, 4, 0,
                           "back a day, forward a year, jumps while the summary measures"});
}

}  // namespace
}  // namespace rue
