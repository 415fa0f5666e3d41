#include "game/Generators/GeneratorsManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "tests/game/Generators/ShopFixture.h"

namespace rue {
namespace {

using testing::AmountIs;
using testing::TestEconomy;

constexpr std::int64_t T0 = engine::Clock::UnixEpochTicks;

class GeneratorsManagerTest : public ::testing::Test {
protected:
    GeneratorsManagerTest() {
        engine::Scene::BuildScope scope(scene);
        for (int type = 1; type <= 12; ++type) {
            shops.push_back(&scene.CreateGameObject("shop").AddComponent<Generator>(
                static_cast<GeneratorType>(type), economy.data));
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
    TestEconomy economy;
    std::vector<Generator*> shops;
    GeneratorsManager* registry = nullptr;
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

TEST(GeneratorsManagerCreationTest, AnUnsetShopIsReportedWhenTheRegistryIsCreated) {
    engine::FakeClock clock;
    engine::MemoryLog log;
    engine::Scene scene{clock, 1, &log};
    scene.CreateGameObject("registry").AddComponent<GeneratorsManager>();
    EXPECT_TRUE(log.Contains("no shop set for type 1"));
}

}  // namespace
}  // namespace rue
