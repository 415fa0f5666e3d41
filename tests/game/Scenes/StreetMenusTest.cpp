/*
 * Plays the shipped street without a window and buys a manager and an upgrade by tapping through
 * the HUD, as a player would. Each tap goes to the event system at the element's place on screen
 * and is followed by one scene step, so the next lookup sees its result. The tests set the money
 * first, open a menu by its HUD entry, find a row's buy button by name, then check the shop and
 * the economy behind the window.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/RectTransform.h"
#include "game/Generators/Generator.h"
#include "game/Generators/GeneratorsManager.h"
#include "game/Scenes/GameContent.h"
#include "game/Scenes/GameScene.h"
#include "game/UI/GameInterface.h"
#include "tests/tools/Simulation/ShippedGameContent.h"

namespace rue {
namespace {

// The real street, headless: the player reaches the menus through the HUD.
class StreetMenusTest : public ::testing::Test {
protected:
    StreetMenusTest() {
        StartNewGame(game);
        game.Scene().Step(1.0f / 60.0f);
    }

    // The rect's centre is in canvas units, so the canvas's scale factor turns it into the screen
    // point the event system takes. An inactive element fails the test and ends this call, but not
    // the test that made it.
    void Tap(engine::GameObject& element) {
        const auto* rect = element.GetComponent<engine::RectTransform>();
        ASSERT_TRUE(element.ActiveInHierarchy()) << element.Name();
        const float scale = rect->RootCanvas()->ScaleFactor();
        engine::EventSystem::For(game.Scene()).Tap(rect->GetRect().Center() * scale);
        game.Scene().Step(1.0f / 60.0f);
    }
    // The first active object of that name under `root`.
    static engine::GameObject* Find(engine::GameObject& root, const std::string& name) {
        // Depth first, a parent before its children, so with several rows of one name the topmost
        // in child order is returned. Nothing under an inactive object can match, as
        // ActiveInHierarchy takes in the parents.
        if (root.Name() == name && root.ActiveInHierarchy()) {
            return &root;
        }
        for (engine::Transform* child : root.GetTransform().Children()) {
            if (engine::GameObject* found = Find(child->GetGameObject(), name)) {
                return found;
            }
        }
        return nullptr;
    }
    // The order matters: the entry must be active when Tap reaches it, and the menu button is what
    // brings it up.
    void Open(const engine::Ref<engine::Button>& entry) {
        Tap(*ui().Hud.menuButton);
        Tap(entry->GetGameObject());
    }
    GameInterface& ui() { return *game.Scene().FindService<GameInterface>(); }

    engine::FakeClock clock{engine::Clock::UnixEpochTicks + 55 * 365LL * 86400 * 10'000'000};
    engine::MemoryLog log;
    // Declared last, so it is destroyed before the clock and the log it was given.
    GameScene game{ShippedGameContent(), clock, 3, &log};
};

TEST_F(StreetMenusTest, AManagerBoughtFromItsMenuRunsTheBakeryAlone) {
    // Exactly the price of the first manager: the balance must be 0 after the purchase, which
    // shows both that it went through and what it took.
    game.Economy().Currency().SetValue(BigFloat(600.0f));
    Open(ui().Hud.managersButton);
    engine::GameObject* window = game.Scene().Find("ManagersMenu");
    ASSERT_TRUE(window->ActiveInHierarchy());
    engine::GameObject* row = Find(*window, "ManagerRow");
    ASSERT_NE(row, nullptr);
    Tap(*Find(*row, "BuyButton"));
    Generator& bakery = game.Shop(GeneratorType::Bakery);
    EXPECT_TRUE(bakery.IsAuto());
    EXPECT_EQ(static_cast<float>(game.Economy().Currency().Value()), 0.0f);
    // The clock is moved by hand, 3 s in all, while the scene steps add up to only 0.05 s. Shops
    // are timed by the clock's ticks, so without the advance the bakery would have next to no time
    // to earn.
    for (int i = 0; i < 3; ++i) {
        clock.AdvanceSeconds(1.0);
        game.Scene().Step(1.0f / 60.0f);
    }
    EXPECT_GT(static_cast<float>(game.Economy().Currency().Value()), 0.0f)
        << "the bakery earned without a tap";
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.level, engine::Log::Level::Info) << "nothing went wrong: " << line.text;
    }
}

TEST_F(StreetMenusTest, AnUpgradeBoughtFromItsMenuSpeedsTheShopUp) {
    const BigFloat before = game.Shop(GeneratorType::Bakery).GetProductionPerSeconds();
    // A copy, so the price and the target shop read below are those from before the purchase.
    const BuyableBonus first = game.Economy().BuyableBonuses().GetBonus(0);
    game.Economy().Currency().SetValue(first.Price());
    Open(ui().Hud.upgradesButton);
    engine::GameObject* window = game.Scene().Find("UpgradesMenu");
    engine::GameObject* row = Find(*window, "UpgradeRow");
    ASSERT_NE(row, nullptr);
    Tap(*Find(*row, "BuyButton"));
    EXPECT_TRUE(game.Economy().BuyableBonuses().GetIsPurchased(0));
    // A bonus for another shop would leave the bakery's production as it was, so this tells a
    // change of content apart from an upgrade that has no effect.
    ASSERT_TRUE(first.Generator() == GeneratorType::Bakery ||
                first.Generator() == GeneratorType::All)
        << "the shipped content starts with an upgrade of the bakery";
    EXPECT_GT(game.Shop(GeneratorType::Bakery).GetProductionPerSeconds(), before);
    Tap(*Find(*window, "CloseButton"));
    EXPECT_FALSE(window->ActiveInHierarchy());
}

}  // namespace
}  // namespace rue
