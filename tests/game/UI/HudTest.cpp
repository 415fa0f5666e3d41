/*
 * Checks the parts of the HUD that report on the economy: the money and income texts, the badges
 * on the menu button and the arrows towards panels out of view. The tests set up money, purchases
 * or shops, let the scene run a frame, and compare texts or the active flags of the indicator
 * objects. The money display is also read without a frame in between, and the income text comes
 * from a static function that needs no scene. Where one test runs many cases, it either destroys
 * its objects between them or deliberately builds each step on the state the last one left.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Label.h"
#include "game/UI/CurrencyDisplay.h"
#include "game/UI/GeneratorUI.h"
#include "game/UI/IncomeDisplay.h"
#include "game/UI/MenuIndicators.h"
#include "game/UI/OffScreenIndicators.h"
#include "game/UI/ShopPanel.h"
#include "tests/game/UI/UIFixture.h"

namespace rue {
namespace {

using engine::GameObject;

TEST(CurrencyDisplayTest, ShowsTheMoneyAsNumberAndUnitName) {
    engine::FakeClock clock;
    engine::Scene scene(clock, 1);
    testing::UIEconomy economy;
    GameObject& object = scene.CreateGameObject("money");
    auto& real = object.AddComponent<engine::Label>();
    auto& unit = object.AddComponent<engine::Label>();
    object.AddComponent<CurrencyDisplay>(economy.currency, &real, &unit);
    struct Case {
        BigFloat money;
        const char* real;
        const char* unit;
    };
    // BigFloat takes a mantissa and a power of ten, so the first case is 1.5 x 10^6. Four digits
    // are shown, which puts 12.5 at two decimals and 1.5 million at three, and an amount below a
    // thousand has an empty unit.
    const Case cases[] = {{BigFloat(1.5f, 6), "1.500", "million"},
                          {BigFloat(12.5f), "12.50", ""},
                          {BigFloat(2.0f, 45), "2.000", "quattuordecillion"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.real);
        economy.currency.SetValue(c.money);
        scene.Step(0.02f);
        EXPECT_EQ(real.Text(), c.real);
        EXPECT_EQ(unit.Text(), c.unit);
    }
    // Money earned or spent since the last frame shows as soon as it is read.
    economy.currency.SetValue(BigFloat(3.0f, 9));
    EXPECT_EQ(real.Text(), "3.000");
    EXPECT_EQ(unit.Text(), "billion");
}

TEST(IncomeDisplayTest, WritesTheIncomeAsTheMoneyIsWrittenPerSecond) {
    struct Case {
        BigFloat perSecond;
        Notation notation;
        const char* text;
    };
    // Engineering notation keeps the exponent a multiple of three: 2 x 10^46 becomes 20.00e45,
    // with the mantissa growing to make up for it. Small amounts such as 12.5 get no exponent
    // there, and without a unit name there is a single space before the slash.
    const Case cases[] = {{BigFloat(1.234f, 6), Notation::Names, "+1.234 million /s"},
                          {BigFloat(12.5f), Notation::Names, "+12.50 /s"},
                          {BigFloat(0.0f), Notation::Names, "+0.00 /s"},
                          {BigFloat(2.0f, 45), Notation::Names, "+2.000 quattuordecillion /s"},
                          {BigFloat(1.234f, 6), Notation::Scientific, "+1.234e6 /s"},
                          {BigFloat(2.0f, 46), Notation::Engineering, "+20.00e45 /s"},
                          {BigFloat(12.5f), Notation::Engineering, "+12.50 /s"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IncomeDisplay::Text(c.perSecond, {c.notation}), c.text);
    }
}

class MenuIndicatorsTest : public ::testing::Test {
protected:
    struct Lit {
        bool menu, bonus, manager, reputation;
    };
    // Builds the four badges under one parent, runs a frame so that MenuIndicators can switch
    // them, and returns a copy of their states. Each call uses new objects, so a test may call it
    // repeatedly with different money or thresholds.
    Lit Evaluate(testing::UIEconomy& economy, float ratioForReset = 2.0f) {
        GameObject& badges = scene.CreateGameObject("badges");
        GameObject& menu = scene.CreateGameObject("menu", &badges.GetTransform());
        GameObject& bonus = scene.CreateGameObject("bonus", &badges.GetTransform());
        GameObject& manager = scene.CreateGameObject("manager", &badges.GetTransform());
        GameObject& reputation = scene.CreateGameObject("reputation", &badges.GetTransform());
        badges.AddComponent<MenuIndicators>(
            economy.currency, economy.bonuses, economy.managers, economy.reputation,
            MenuIndicators::Badges{&menu, &bonus, &manager, &reputation}, ratioForReset);
        scene.Step(0.02f);
        // Copied before the parent is destroyed, since these references point at objects the scene
        // owns.
        Lit lit{menu.ActiveSelf(), bonus.ActiveSelf(), manager.ActiveSelf(),
                reputation.ActiveSelf()};
        scene.Destroy(badges);
        // Lets the destruction take effect, so that badges of this call are gone before the next
        // one creates its own.
        scene.Step(0.02f);
        return lit;
    }
    engine::FakeClock clock;
    engine::Scene scene{clock, 1};
};

TEST_F(MenuIndicatorsTest, OnlyTheFirstOfferNotYetBoughtCounts) {
    // The dearer offer comes first on purpose. With prices of 100 and then 50, a check for
    // anything affordable and a check of the first open offer give different answers at 60. The
    // managers below are ordered the same way.
    auto upgrades = [] {
        return std::vector<BuyableBonus>{
            BuyableBonus(GeneratorType::Bakery, 3.0f, MultiplierType::Profit, BigFloat(100.0f)),
            BuyableBonus(GeneratorType::Cheese, 3.0f, MultiplierType::Profit, BigFloat(50.0f))};
    };
    auto managers = [] {
        return std::vector<BuyableManager>{BuyableManager(GeneratorType::Bakery, BigFloat(1000.0f)),
                                           BuyableManager(GeneratorType::Cheese, BigFloat(500.0f))};
    };
    struct Case {
        const char* name;
        float money;
        int upgradesBought;
        int managersBought;
        bool bonus;
        bool manager;
    };
    // With 60 and nothing bought the bonus badge stays dark, because the first offer costs 100
    // even though the second costs 50. Once the first is bought, the second is the one that counts
    // and 60 lights it. The managers repeat this with 1000 and 500: 700 is not enough while the
    // first is open. Equal money counts as enough.
    const Case cases[] = {
        {"exactly the first upgrade's price", 100.0f, 0, 0, true, false},
        {"enough for the cheaper second only", 60.0f, 0, 0, false, false},
        {"first bought, second affordable", 60.0f, 1, 0, true, false},
        {"every upgrade bought", 1e9f, 2, 0, false, true},
        {"exactly the first manager's price", 1000.0f, 2, 0, false, true},
        {"enough for the second manager only", 700.0f, 2, 0, false, false},
        {"every manager bought", 1e9f, 2, 2, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::UIEconomy economy(2.0f, upgrades(), managers());
        for (int i = 0; i < c.upgradesBought; ++i) {
            economy.bonuses.SetIsPurchased(i);
        }
        for (int i = 0; i < c.managersBought; ++i) {
            economy.managers.SetIsPurchased(i);
        }
        economy.currency.SetValue(BigFloat(c.money));
        const Lit lit = Evaluate(economy);
        EXPECT_EQ(lit.bonus, c.bonus);
        EXPECT_EQ(lit.manager, c.manager);
        EXPECT_FALSE(lit.reputation);
        // Reputation is expected dark in all these cases, so the menu badge has to follow the
        // other two alone.
        EXPECT_EQ(lit.menu, c.bonus || c.manager);
    }
}

TEST_F(MenuIndicatorsTest, AResetRatioOfExactlyTheThresholdLightsReputation) {
    // Coefficient 1, denominator 1, half a point of bonus per point: 4 earned
    // gives 2 pending points, so a reset would make 1 + 2 x 0.5 = 2.
    testing::UIEconomy economy;
    economy.currency.SetCurrentRun(BigFloat(4.0f));
    // Makes sure the ratio is exactly 2 before the badge is judged; a rounding difference here
    // would turn the equality case into an ordinary above or below.
    ASSERT_EQ(economy.reputation.GetRatioIfReset().CompareTo(BigFloat(2.0f)), 0);
    Lit lit = Evaluate(economy);
    EXPECT_TRUE(lit.reputation);
    EXPECT_TRUE(lit.menu);
    // The same economy against a threshold just above its ratio: 2 is below 2.01, so both badges
    // go dark.
    lit = Evaluate(economy, 2.01f);
    EXPECT_FALSE(lit.reputation);
    EXPECT_FALSE(lit.menu);
}

class OffScreenTest : public testing::UITest {};

TEST_F(OffScreenTest, HiddenWaitingPanelsPointTheWay) {
    struct Case {
        const char* name;
        float panelX;
        bool visible;
        bool waiting;
        bool left;
        bool right;
    };
    const Case cases[] = {
        {"hidden, waiting, to the left", -20.0f, false, true, true, false},
        {"hidden, waiting, to the right", 20.0f, false, true, false, true},
        {"hidden, waiting, at the camera's x", 0.0f, false, true, false, false},
        {"hidden, not waiting", 20.0f, false, false, false, false},
        {"visible and waiting", 20.0f, true, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The last argument says whether the shop is already running. A shop is waiting when it
        // stands still, hence the negation.
        Generator& shop = Shop(GeneratorType::Bakery, 1, !c.waiting);
        GeneratorUI* panel = nullptr;
        GameObject& arrows = scene.CreateGameObject("arrows");
        GameObject& left = scene.CreateGameObject("left", &arrows.GetTransform());
        GameObject& right = scene.CreateGameObject("right", &arrows.GetTransform());
        {
            engine::Scene::BuildScope scope(scene);
            ShopPanelSettings settings;
            // Hidden panels stand behind the camera (looking along +z).
            settings.position = {c.panelX, 6.5f, c.visible ? 4.0f : -30.0f};
            // An angle between two directions is at most 180 degrees, so this limit cannot hide
            // the panel that is meant to be seen.
            settings.angleLimit = c.visible ? 180.0f : 30.0f;
            panel = &BuildShopPanel(scene, nullptr, shop, icons, settings);
            arrows.AddComponent<OffScreenIndicators>(&left, &right,
                                                     std::vector<engine::Ref<GeneratorUI>>{panel});
        }
        scene.Step(0.5f);
        // Checked before the arrows: if the panel were not hidden or visible as the case intends,
        // the arrow results would say nothing.
        EXPECT_EQ(panel->IsVisible(), c.visible);
        EXPECT_EQ(left.ActiveSelf(), c.left);
        EXPECT_EQ(right.ActiveSelf(), c.right);
        scene.Destroy(arrows);
        // The panel is not a child of the arrows, so it is destroyed separately. The step after it
        // clears both away before the next case builds its own.
        scene.Destroy(panel->GetGameObject());
        scene.Step(0.02f);
    }
}

// The arrows rest once they point, so each change they follow must reach
// them: the shop starting and stopping, the panel and the camera moving, the
// panel fading in, and the money reaching a hidden shop's first unit. The
// other shop runs, so nothing hidden waits on the money until it restarts.
TEST_F(OffScreenTest, TheArrowsFollowEveryChangeAfterTheyPoint) {
    Generator& waiting = Shop(GeneratorType::Bakery, 1);
    Generator& other = Shop(GeneratorType::Cheese, 1, true);
    GameObject& arrows = scene.CreateGameObject("arrows");
    GameObject& left = scene.CreateGameObject("left", &arrows.GetTransform());
    GameObject& right = scene.CreateGameObject("right", &arrows.GetTransform());
    GeneratorUI* panel = nullptr;
    GeneratorUI* otherPanel = nullptr;
    {
        engine::Scene::BuildScope scope(scene);
        ShopPanelSettings settings;
        settings.position = {20.0f, 6.5f, -30.0f};  // behind the camera: hidden
        panel = &BuildShopPanel(scene, nullptr, waiting, icons, settings);
        settings.position = {-60.0f, 6.5f, -30.0f};
        otherPanel = &BuildShopPanel(scene, nullptr, other, icons, settings);
        arrows.AddComponent<OffScreenIndicators>(
            &left, &right, std::vector<engine::Ref<GeneratorUI>>{panel, otherPanel});
    }
    engine::Transform& camera = cameraComponent->GetTransform();
    struct Step {
        const char* change;
        std::function<void()> apply;
        bool left;
        bool right;
    };
    // The steps build on each other and cannot be reordered: each changes one thing and keeps what
    // the earlier ones set. The arrows are never rebuilt, so a change that failed to wake them
    // would leave the old pair showing.
    const Step steps[] = {
        {"a hidden stopped shop to the right", [] {}, false, true},
        {"it starts", [&] { waiting.Launch(clock.NowTicks()); }, false, false},
        {"it stops", [&] { waiting.SetIsRunning(false); }, false, true},
        {"its panel moves left",
         [&] {
             panel->GetTransform().SetPosition({-20, 6.5f, -30});
         },
         true, false},
        {"the camera passes it",
         [&] {
             // The panel stays at x = -20 while the camera goes to x = -40, so the panel is now on
             // its right. Direction is relative to the camera and not to the middle of the street.
             camera.SetPosition({-40, 7, -14});
         },
         false, true},
        {"the other shop starts again from no unit",
         [&] { other.Init(0, false, false, clock.NowTicks()); }, false, true},
        {"the money reaches its first unit", [&] { economy.currency.SetValue(BigFloat(1.0e30f)); },
         true, true},
        {"its panel shows, fading back out",
         [&] { panel->GetGameObject().GetComponent<engine::CanvasGroup>()->SetAlpha(1.0f); }, true,
         false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.change);
        step.apply();
        scene.Step(0.02f);
        EXPECT_EQ(left.ActiveSelf(), step.left);
        EXPECT_EQ(right.ActiveSelf(), step.right);
    }
}

}  // namespace
}  // namespace rue
