#include "game/Generators/GeneratorsManager.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <vector>

#include "tests/game/Generators/ShopFixture.h"

namespace rue {
namespace {

using testing::AmountIs;
using testing::Seconds;
using testing::TestEconomy;

constexpr std::int64_t T0 = engine::Clock::UnixEpochTicks;

// Twelve shops on an economy and the registry over them.
class Street {
public:
    explicit Street(const GeneratorsData& data) {
        engine::Scene::BuildScope scope(scene);
        for (int type = 1; type <= 12; ++type) {
            shops.push_back(&scene.CreateGameObject("shop").AddComponent<Generator>(
                static_cast<GeneratorType>(type), data));
        }
        registry = &scene.CreateGameObject("registry").AddComponent<GeneratorsManager>();
        // Set in reverse, as a designer might: the order of the slots is by type.
        for (auto it = shops.rbegin(); it != shops.rend(); ++it) {
            registry->SetGenerator((*it)->Type(), **it);
        }
    }

    engine::FakeClock clock;
    engine::MemoryLog log;
    engine::Scene scene{clock, 1, &log};
    std::vector<Generator*> shops;
    GeneratorsManager* registry = nullptr;
};

class GeneratorsManagerTest : public ::testing::Test {
protected:
    TestEconomy economy;
    Street street{economy.data};
    engine::MemoryLog& log = street.log;
    const std::vector<Generator*>& shops = street.shops;
    GeneratorsManager* registry = street.registry;
};

TEST_F(GeneratorsManagerTest, FindsEachShopByTypeAndListsThemInTypeOrder) {
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(registry->Count(), 12);
    ASSERT_EQ(registry->Generators().size(), 12u);
    for (int type = 1; type <= 12; ++type) {
        SCOPED_TRACE(type);
        EXPECT_EQ(registry->GetGenerator(static_cast<GeneratorType>(type)), shops[type - 1]);
        EXPECT_EQ(registry->Generators()[type - 1].Get(), shops[type - 1]);
    }
    for (int type : {0, 13, 14, -1}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(registry->GetGenerator(static_cast<GeneratorType>(type)), nullptr);
    }
}

TEST_F(GeneratorsManagerTest, GlobalProductionSumsEveryOwnedShopRunningOrNot) {
    for (Generator* shop : shops) {
        shop->Init(0, false, false, T0);
    }
    const BigFloat none = registry->GetCurrentGlobalProductionPerSecond();
    EXPECT_EQ(none.Value(), 0.0f);
    EXPECT_EQ(none.Exponent(), 0);

    shops[0]->Init(4, false, false, T0);  // 4 per 2 s, stopped
    shops[11]->Init(30, true, true, T0);  // 30 x 2 per 2 s, automatic
    EXPECT_TRUE(AmountIs(registry->GetCurrentGlobalProductionPerSecond(), 2.0 + 30.0));
}

TEST_F(GeneratorsManagerTest, RefusesAShopInTheSlotOfAnotherType) {
    EXPECT_THROW(registry->SetGenerator(GeneratorType::Cheese, *shops[0]), std::invalid_argument);
    EXPECT_THROW(registry->SetGenerator(GeneratorType::All, *shops[0]), std::invalid_argument);
    EXPECT_EQ(registry->GetGenerator(GeneratorType::Cheese), shops[1]);
}

// Income per second against what the shops pay: a street of automatic
// shops with different cycles, an upgrade for all and one for a shop's
// speed, and held reputation, played frame by frame on the wall clock,
// without and with the profit boost running.
TEST(GeneratorsManagerIncomeTest, IsWhatTheShopsPayOverTime) {
    for (const bool boosted : {false, true}) {
        SCOPED_TRACE(boosted ? "boosted" : "not boosted");
        const testing::Tuning quick{.timer = 0.7f, .production = 3.0f};
        const testing::Tuning slow{.timer = 9.0f, .production = 40.0f};
        std::array<const testing::Tuning*, 12> overrides{};
        overrides[1] = &quick;
        overrides[2] = &slow;
        std::vector<BuyableBonus> upgrades{
            BuyableBonus(GeneratorType::All, 3.0f, MultiplierType::Profit, BigFloat(1.0f)),
            BuyableBonus(GeneratorType::Cheese, 2.0f, MultiplierType::Speed, BigFloat(1.0f))};
        TestEconomy economy({}, std::move(upgrades), overrides);
        economy.bonuses.SetIsPurchased(0);
        economy.bonuses.SetIsPurchased(1);
        economy.currency.SetPreviousRuns(BigFloat(400.0f));  // 20 points: profits x1.2
        if (boosted) {
            economy.boost.ExtendAt(T0);  // x2 for two hours
        }

        Street street(economy.data);
        const std::vector<Generator*>& shops = street.shops;
        const GeneratorsManager* registry = street.registry;
        for (Generator* shop : shops) {
            shop->Init(0, false, false, T0);
        }
        shops[0]->Init(7, true, true, T0);
        shops[1]->Init(30, true, true, T0);   // past its 25-unit milestone
        shops[2]->Init(3, false, true, T0);   // automatic, starts at its first step
        shops[3]->Init(5, false, false, T0);  // manual and stopped: earns nothing
        for (Generator* shop : shops) {
            shop->Step(T0);
        }

        const BigFloat income = registry->GetIncomePerSecond();
        // 7 x 1 / 2 s, 30 x 3 x 2 (milestone) / 0.35 s, 3 x 40 / 9 s; x3 x1.2.
        const double boost = boosted ? 2.0 : 1.0;
        EXPECT_TRUE(AmountIs(income, (3.5 + 180.0 / 0.35 + 120.0 / 9.0) * 3.6 * boost));

        // Frames of a tenth of a second for ten minutes: what is unpaid at
        // the end is at most one cycle's pay per shop.
        const double seconds = 600.0;
        for (std::int64_t now = T0; now <= T0 + Seconds(seconds); now += Seconds(0.1)) {
            for (Generator* shop : shops) {
                shop->Step(now);
            }
        }
        const double paid = ToDouble(economy.currency.Value());
        const double expected = ToDouble(income) * seconds;
        const double oneCycleEach = (7.0 + 180.0 + 120.0) * 3.6 * boost;
        EXPECT_LE(paid, expected * (1.0 + 1e-6)) << "paid " << paid << ", expected " << expected;
        EXPECT_GT(paid, expected - oneCycleEach) << "paid " << paid << ", expected " << expected;

        // Once the boost is over, the income is the shops' own again.
        for (Generator* shop : shops) {
            shop->Step(T0 + Seconds(3.0 * 3600.0));
        }
        EXPECT_TRUE(
            AmountIs(registry->GetIncomePerSecond(), (3.5 + 180.0 / 0.35 + 120.0 / 9.0) * 3.6));
    }
}

TEST_F(GeneratorsManagerTest, AManualShopCountsOnlyWhileItsCycleRuns) {
    for (Generator* shop : shops) {
        shop->Init(0, false, false, T0);
    }
    shops[0]->Init(4, false, false, T0);  // 4 per 2 s when tapped
    shops[5]->Init(10, true, true, T0);   // 10 per 2 s, automatic
    EXPECT_TRUE(AmountIs(registry->GetIncomePerSecond(), 5.0));

    shops[0]->Launch(T0);
    EXPECT_TRUE(AmountIs(registry->GetIncomePerSecond(), 5.0 + 2.0));
    // Its cycle pays what it counted for while it ran, and it stops.
    const double before = ToDouble(economy.currency.Value());
    shops[0]->Step(T0 + Seconds(2.0));
    EXPECT_NEAR(ToDouble(economy.currency.Value()) - before, 2.0 * 2.0, 1e-5);
    EXPECT_FALSE(shops[0]->IsRunning());
    EXPECT_TRUE(AmountIs(registry->GetIncomePerSecond(), 5.0));

    for (Generator* shop : shops) {
        shop->Init(0, false, false, T0);
    }
    const BigFloat none = registry->GetIncomePerSecond();
    EXPECT_EQ(none.Value(), 0.0f);
    EXPECT_EQ(none.Exponent(), 0);
}

TEST(GeneratorsManagerCreationTest, AnUnsetShopIsReportedWhenTheRegistryIsCreated) {
    engine::FakeClock clock;
    engine::MemoryLog log;
    engine::Scene scene{clock, 1, &log};
    scene.CreateGameObject("registry").AddComponent<GeneratorsManager>();
    EXPECT_TRUE(log.Contains("no shop set for type 1"));
}

}  // namespace
}  // namespace rue
