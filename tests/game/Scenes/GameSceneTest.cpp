/*
 * Plays a new game of the shipped content with no window and checks how the assembled street
 * behaves: the shops' first state, the waypoint links, the interface rectangles, a tapped cycle, a
 * first purchase and the decimal separator on labels. The fixture starts the new game before the
 * test body, and frames pass only when a test asks the runner for them. The culture test builds a
 * scene of its own, because its culture service is attached through the setup callback given to
 * the game's constructor.
 */
#include "game/Scenes/GameScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Lighting/LightmapSettings.h"
#include "engine/Render/Camera.h"
#include "engine/Render/ShapeRenderer.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/HeadlessRunner.h"
#include "engine/Text/Culture.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/Label.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Screen.h"
#include "engine/UI/UITree.h"
#include "game/DataAssets/BulleManager.h"
#include "game/DataAssets/Currency.h"
#include "game/Environment/Waypoint.h"
#include "game/Generators/Generator.h"
#include "game/Generators/GeneratorsManager.h"
#include "game/Lighting/LightmapSwapper.h"
#include "game/UI/WelcomeBack.h"
#include "tests/support/FindUnder.h"
#include "tests/tools/Simulation/ShippedGameContent.h"
#include "tools/Simulation/PlayerControls.h"

namespace rue {
namespace {

// Members are built in the order they are declared: the clock and the log come before the game
// that takes them, and the runner comes last because it takes the game's scene. The constructor
// body starts the new game once all four exist.
class GameSceneTest : public ::testing::Test {
protected:
    GameSceneTest() { StartNewGame(game); }

    // Gives the name of the colour lightmap now shown by the shop's first swapper, by looking up
    // its renderer's lightmap index in the scene's lightmap settings. Callers compare only the end
    // of the name, which tells open from closed.
    std::string LookOf(const Generator& shop) const {
        const auto& settings = *game.Scene().FindService<engine::LightmapSettings>();
        const LightmapSwapper& swapper = *shop.Lightmaps().at(0);
        const auto* renderer = swapper.GetGameObject().GetComponent<engine::Renderer>();
        return settings.Find(renderer->LightmapIndex())->lightmapColor.name;
    }

    // 55 years of 365 days are 20,075 days; with no leap days counted, the clock starts on 18
    // December 2024. The LL keeps the product in 64 bits, since it is far too large for a 32-bit
    // int.
    engine::FakeClock clock{engine::Clock::UnixEpochTicks + 55 * 365LL * 86400 * 10'000'000};
    engine::MemoryLog log;
    GameScene game{ShippedGameContent(), clock, 3, &log};
    engine::HeadlessRunner runner{game.Scene(), clock};
};

TEST_F(GameSceneTest, ANewGameOpensTheBakeryAndClosesEveryOtherShop) {
    // Start-up logs only the time since the last save (none: a new game).
    ASSERT_EQ(log.Lines().size(), 1u) << log.Lines().back().text;
    EXPECT_EQ(log.Lines()[0].text, "Elapsed time since last save: 00:00:00");
    const GeneratorsManager& registry = game.Generators();
    EXPECT_EQ(game.Economy().Currency().Value().Value(), 0.0f);
    for (int type = 1; type <= 12; ++type) {
        SCOPED_TRACE(type);
        // Types count from 1 and the registry's list from 0, so type 1, the bakery, is at index 0
        // and type 12 at index 11.
        const Generator& shop = *registry.Generators()[static_cast<std::size_t>(type - 1)];
        EXPECT_EQ(shop.Type(), static_cast<GeneratorType>(type));
        const bool bakery = type == 1;
        EXPECT_EQ(shop.Owned(), bakery ? 1 : 0);
        EXPECT_FALSE(shop.IsRunning());
        EXPECT_FALSE(shop.IsAuto());
        // No frame has run yet, so the clock still reads the moment at which the new game started.
        EXPECT_EQ(shop.LastUpdate(), clock.NowTicks());
        // With no entries the loop below would check nothing and still pass.
        ASSERT_FALSE(shop.Entries().empty());
        for (const auto& entry : shop.Entries()) {
            EXPECT_EQ(entry->IsActive(), bakery);
            EXPECT_EQ(entry->AssociatedShop(), &shop);
        }
        EXPECT_EQ(LookOf(shop).ends_with(bakery ? "_open_light" : "_close_light"), true)
            << LookOf(shop);
    }
}

TEST_F(GameSceneTest, TheWaypointNetworkIsWiredAsTheContentSays) {
    Waypoint* sidewalk = game.FindWaypoint("ltr.bakery");
    Waypoint* entry = game.FindWaypoint("bakery.entry");
    Waypoint* counter = game.FindWaypoint("bakery.counter");
    Waypoint* exit = game.FindWaypoint("bakery.exit");
    // All four pointers are dereferenced below, so a name that is not found has to end the test
    // here.
    ASSERT_TRUE(sidewalk && entry && counter && exit);
    EXPECT_EQ(game.FindWaypoint("nowhere"), nullptr);

    EXPECT_EQ(sidewalk->NextWaypoints().front(), entry);
    EXPECT_TRUE(entry->IsShopEntry());
    EXPECT_EQ(entry->AssociatedShop(), &game.Shop(GeneratorType::Bakery));
    EXPECT_EQ(entry->NextWaypoints().front(), counter);
    EXPECT_GT(counter->GetPauseDuration(), 0.0f);
    EXPECT_TRUE(counter->RequireRotation());
    EXPECT_TRUE(exit->IsShopExit());
    EXPECT_FALSE(exit->IsShopEntry());
    EXPECT_EQ(entry->GetTransform().Position(), (engine::Vector3{-1.0f, 0.0f, 5.4f}));
    EXPECT_EQ(&entry->GetTransform().Parent()->GetGameObject(),
              &game.Shop(GeneratorType::Bakery).GetGameObject());

    // A drop point hands out copies of its items.
    ASSERT_FALSE(counter->ItemsToDrop().empty());
    engine::GameObject& item =
        game.Scene().Instantiate(counter->ItemsToDrop().front(), &exit->GetTransform());
    // The copy keeps the item's plain name, with no suffix added.
    EXPECT_EQ(item.Name(), "baguette");
    EXPECT_NE(item.GetComponent<engine::ShapeRenderer>(), nullptr);
}

TEST_F(GameSceneTest, TheInterfaceWalkPlacesEveryElementWhereItsRectTransformIs) {
    runner.RunFrames(120, 1.0f / 60.0f);
    const auto views = engine::CollectUI(game.Scene(), engine::Camera::Main(game.Scene()));
    std::size_t elements = 0;
    for (const auto& view : views) {
        for (const auto& element : view.elements) {
            SCOPED_TRACE(element.graphic->GetGameObject().Name());
            const engine::Rect own = element.graphic->GetRectTransform()->GetRect();
            // The rectangle gathered by walking the whole interface must equal the one the element
            // works out for itself; the scoped trace names the element that differs.
            EXPECT_EQ(element.rect, own);
            ++elements;
        }
    }
    // Guards against a walk that finds little or nothing, for which the loop above would pass
    // without comparing much.
    EXPECT_GT(elements, 100u);  // the panels, the head-up display and the street's signs
}

TEST_F(GameSceneTest, AShopTappedInTheStreetPaysItsCycleIntoTheMoney) {
    Generator& bakery = game.Shop(GeneratorType::Bakery);
    // Production and cycle length are read before the tap, so the payment is compared with what
    // the shop promised at the start.
    const BigFloat production = bakery.GetCurrentProduction();
    const double cycle = static_cast<double>(static_cast<float>(bakery.GetCurrentTimer()));
    PlayerControls(game).TapBar(bakery);
    // Stops 0.05 s short of the end of the cycle; the next 0.1 s carries on to 0.05 s past it.
    // With frames of 0.02 s that leaves over two frames of margin on either side.
    runner.RunSeconds(cycle - 0.05, 0.02f);
    EXPECT_TRUE(bakery.IsRunning());
    EXPECT_EQ(game.Economy().Currency().Value().Value(), 0.0f);
    runner.RunSeconds(0.1, 0.02f);
    EXPECT_FALSE(bakery.IsRunning());
    EXPECT_EQ(game.Economy().Currency().Value().CompareTo(production), 0);
    EXPECT_EQ(game.Economy().Currency().CurrentRun().CompareTo(production), 0);
}

TEST_F(GameSceneTest, BuyingTheFirstUnitOfAShopOpensIt) {
    Generator& cheese = game.Shop(GeneratorType::Cheese);
    // Exactly the price and nothing more, so a balance equal to the cost has to be enough.
    game.Economy().Currency().SetValue(cheese.GetCurrentCost());
    PlayerControls(game).BuyFirst(cheese);
    EXPECT_EQ(cheese.Owned(), 1);
    EXPECT_TRUE(cheese.IsRunning());
    EXPECT_TRUE(cheese.Entries().front()->IsActive());
    EXPECT_TRUE(LookOf(cheese).ends_with("_open_light"));
}

// Amounts turn a comma into a point whatever the device says, so a culture
// with another separator (the Arabic one) shows which displays follow it.
TEST(GameSceneCultureTest, EveryAmountOnScreenWritesItsDecimalsTheDevicesWay) {
    engine::FakeClock clock{engine::Clock::UnixEpochTicks + 55 * 365LL * 86400 * 10'000'000};
    engine::MemoryLog log;
    // Declared before the game, so it is destroyed after the scene that was given a reference to
    // it.
    engine::Culture arabic("\u066B");
    GameScene game(ShippedGameContent(), clock, 3, &log,
                   [&arabic](engine::Scene& scene) { scene.AttachService(arabic); });
    StartNewGame(game);
    ASSERT_EQ(game.Scene().FindService<engine::Culture>(), &arabic);
    // A landscape window, where the cheese shop's panel shows beside the bakery's.
    game.Scene().Service<engine::Screen>().SetSize(1920, 1080);
    engine::HeadlessRunner runner(game.Scene(), clock);
    Currency& money = game.Economy().Currency();
    // The half gives the money label a decimal to write; a whole amount might show no separator at
    // all.
    money.SetValue(BigFloat(250.5f));
    money.SetCurrentRun(BigFloat(1.0f, 30));  // enough for thousands of reputation points
    runner.RunFrames(3, 0.05f);
    game.Economy().BulleManager().GiveReward(0);  // the popup of a bubble's reward
    game.Objects().Welcome->Show(3600LL * engine::Clock::TicksPerSecond);
    game.Scene().Find("ReputationMenu")->SetActive(true);
    runner.RunFrames(3, 0.05f);

    // The label is searched for under its root only, because the same label name may occur in
    // several panels.
    struct Case {
        const char* root;
        const char* label;
    };
    const std::vector<Case> cases{
        {"HUD", "Money Amount"},
        {"Panel Bakery", "Revenue"},
        {"Panel Bakery", "Price"},
        {"Panel Cheese Shop", "Unlock Price"},
        {"BonusDisplay", "Label"},
        {"Welcome Back Window", "Amount"},
        {"ReputationMenu", "PendingReputation"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.root) + " / " + c.label);
        engine::GameObject* root = game.Scene().Find(c.root);
        ASSERT_NE(root, nullptr);
        engine::GameObject* object = testing::FindUnder(*root, c.label);
        ASSERT_NE(object, nullptr);
        const std::string text = object->GetComponent<engine::Label>()->Text();
        // Both checks are needed: this one fails when the text has no decimals to judge, the next
        // when a point is left anywhere in it.
        EXPECT_NE(text.find("\u066B"), std::string::npos) << text;
        EXPECT_EQ(text.find('.'), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace rue
