/*
 * Checks the shop panels: the remaining-time text, the quantity behind each buy option, the fade
 * by camera angle, and the views for unlocking and running a shop. The fixture supplies scene,
 * camera, fake clock, economy and recorded sounds; a test creates a Generator, builds a panel for
 * it, then changes money, clock or shop and reads the elements by name. Frame moves clock and
 * scene together, whereas advancing the clock alone lets time pass without an update. Many checks
 * depend on that difference: texts, progress and the buy button must be right when read, while
 * view switches and fades are checked after a frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Slider.h"
#include "engine/UI/UITree.h"
#include "game/UI/BuyOptionSelector.h"
#include "game/UI/GeneratorBuyButton.h"
#include "game/UI/GeneratorFirstBuyButton.h"
#include "game/UI/GeneratorRunningUI.h"
#include "game/UI/GeneratorUI.h"
#include "game/UI/ShopPanel.h"
#include "tests/game/UI/UIFixture.h"

namespace rue {
namespace {

using engine::GameObject;

// The rows pin down three rules. The sign is dropped, so -1.26 reads 1.2s. Below 5 seconds the
// value is cut to tenths, not rounded: 4.96 gives 4.9s. From 5 seconds up it is rounded up to
// whole seconds before being split, so 59.2 becomes 60 and reads 1m 00s. Whole days are left out:
// 90000 seconds are 25 hours and read 1h.
TEST(RemainingTimeTest, FormatsByTheFirstMatchingRow) {
    struct Case {
        float seconds;
        const char* text;
    };
    const Case cases[] = {
        {4.96f, "4.9s"},
        {4.5f, "4.5s"},
        {4.99f, "4.9s"},
        {0.0f, "0.0s"},
        {-0.04f, "0.0s"},
        {-1.26f, "1.2s"},
        {5.0f, "5s"},
        {7.1f, "8s"},
        {59.0f, "59s"},
        {59.2f, "1m 00s"},
        {125.0f, "2m 05s"},
        {3599.5f, "1h 00m 00s"},
        {3723.0f, "1h 02m 03s"},
        {90000.0f, "1h 00m 00s"},
        {86399.0f, "23h 59m 59s"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(GeneratorRunningUI::FormatRemainingTime(c.seconds), c.text);
    }
}

class BuyQuantityTest : public testing::UITest {};

// Next fills up to the following milestone: 25 - 10 = 15, and from 25 on to 50 it is 25. With no
// unit, or past the last milestone, it is 1. Max is at least 1 even without money. The first units
// cost 10, 11 and 12.10, together 33.10, and a fourth would bring the sum to 46.41, so 36.5 pays
// for three.
TEST_F(BuyQuantityTest, EachOptionBuysItsQuantity) {
    struct Case {
        const char* name;
        BuyOption option;
        std::int32_t owned;
        float money;
        std::int32_t quantity;
    };
    const Case cases[] = {
        {"one", BuyOption::One, 3, 0.0f, 1},
        {"ten", BuyOption::Ten, 3, 0.0f, 10},
        {"hundred", BuyOption::Hundred, 3, 0.0f, 100},
        {"next from 10 to 25", BuyOption::Next, 10, 0.0f, 15},
        {"next at a milestone level", BuyOption::Next, 25, 0.0f, 25},
        {"next with no unit", BuyOption::Next, 0, 0.0f, 1},
        {"next past the last milestone", BuyOption::Next, 60, 0.0f, 1},
        {"max with no money", BuyOption::Max, 1, 0.0f, 1},
        {"max with money for three", BuyOption::Max, 0, 36.5f, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The money is set anew for every row, since the economy is shared by the whole loop and
        // Max depends on it.
        economy.currency.SetValue(BigFloat(c.money));
        Generator& shop = Shop(GeneratorType::Bakery, c.owned);
        EXPECT_EQ(GeneratorBuyButton::QuantityFor(c.option, shop), c.quantity);
    }
}

// A bakery panel with everything wired, as the scene builds it.
class PanelTest : public testing::UITest {
protected:
    // The timer is the length of a shop's cycle in seconds. Derived fixtures pass other lengths to
    // reach the fast bar or the minute display.
    explicit PanelTest(float timer = 2.0f) : UITest(timer) {}

    // The default position lies 18 units straight ahead of the camera position used in the angle
    // test, so a panel built without arguments is inside the angle limit and fades in.
    GeneratorUI& Panel(Generator& shop, engine::Vector3 position = {0, 6.5f, 4},
                       float angleLimit = 30.0f) {
        // The scope stays open until BuildShopPanel has returned, so the panel is complete before
        // it closes.
        engine::Scene::BuildScope scope(scene);
        ShopPanelSettings settings;
        settings.position = position;
        settings.startClip = &sounds.Start;
        settings.buyClip = &sounds.Buy;
        settings.angleLimit = angleLimit;
        return BuildShopPanel(scene, nullptr, shop, icons, settings);
    }
    // Returns the first component of type T on an object with this name. Inactive elements are
    // found as well, which the tests need to check that a hidden view is hidden. A name that does
    // not exist throws and so ends the test with that name in the message.
    template <typename T>
    T& Find(GeneratorUI& panel, const std::string& name) {
        std::vector<T*> all;
        panel.GetGameObject().GetComponentsInChildren(all);
        for (T* c : all) {
            if (c->GetGameObject().Name() == name) {
                return *c;
            }
        }
        throw std::runtime_error("no element " + name);
    }
    // Reads the label without running a frame, so the caller decides whether it tests the text on
    // reading or after an update.
    std::string Text(GeneratorUI& panel, const std::string& name) {
        return Find<engine::Label>(panel, name).Text();
    }
    engine::CanvasGroup& Group(GeneratorUI& panel) {
        return *panel.GetGameObject().GetComponent<engine::CanvasGroup>();
    }
    // Clock and scene have to move by the same amount: a shop's progress is computed from the
    // clock's ticks, while the scene step runs the components.
    void Frame(float seconds) {
        clock.AdvanceSeconds(seconds);
        scene.Step(seconds);
    }
    // The screen point of an element's centre.
    engine::Vector2 ScreenPoint(GeneratorUI& panel, const std::string& name) {
        const engine::Rect r = Find<engine::RectTransform>(panel, name).GetRect();
        const engine::Vector3 p =
            panel.GetGameObject().GetComponent<engine::Canvas>()->CanvasToScreenPoint(r.Center());
        // Depth is dropped because a tap needs only the two screen coordinates.
        return {p.x, p.y};
    }
};

TEST_F(PanelTest, AtTheAngleLimitItStaysAndOneDegreeBeyondItFadesInOneSecond) {
    // The arguments are panel position, camera position and viewing direction. Heights and the
    // downward tilt do not count, so a panel straight ahead gives 0.
    EXPECT_FLOAT_EQ(GeneratorUI::HorizontalAngle({0, 5, 10}, {0, 7, -14}, {0, -0.3f, 0.95f}), 0.0f);
    // Straight below the camera: no horizontal extent, angle 0.
    EXPECT_FLOAT_EQ(GeneratorUI::HorizontalAngle({0, 0, -14}, {0, 7, -14}, {0, 0, 1}), 0.0f);
    // A camera looking straight down has no horizontal direction either, and the angle is 0 again.
    EXPECT_FLOAT_EQ(GeneratorUI::HorizontalAngle({0, 3, 10}, {0, 7, -14}, {0, -1, 0}), 0.0f);

    // Places a panel on a circle of radius 18 around the camera. For 30 degrees that is x = 18 *
    // 0.5 = 9 and z = -14 + 15.59 = 1.59.
    auto placeAt = [](float degrees) {
        const float d = 18.0f;
        return engine::Vector3{d * std::sin(glm::radians(degrees)), 6.5f,
                               -14.0f + d * std::cos(glm::radians(degrees))};
    };
    Generator& shop = Shop(GeneratorType::Bakery, 1);
    // The limit is measured from the placed panel instead of written as 30, because rounding in
    // sine and cosine could put the panel slightly beyond. This way it stands exactly on the
    // limit, which must still count as inside.
    const float limit = GeneratorUI::HorizontalAngle(placeAt(30.0f), {0, 7, -14}, {0, 0, 1});
    EXPECT_NEAR(limit, 30.0f, 1e-3f);
    GeneratorUI& atLimit = Panel(shop, placeAt(30.0f), limit);
    GeneratorUI& beyond = Panel(shop, placeAt(31.0f), limit);
    // Twenty frames of 0.1 make two seconds, more than the one second a full fade takes.
    for (int i = 0; i < 20; ++i) {
        Frame(0.1f);
    }
    EXPECT_FLOAT_EQ(Group(atLimit).Alpha(), 1.0f);
    EXPECT_TRUE(atLimit.IsVisible());
    EXPECT_FLOAT_EQ(Group(beyond).Alpha(), 0.0f);

    // Turn the camera so the first panel is one degree beyond: it fades over a second.
    cameraComponent->GetTransform().SetRotation(engine::YawRotation(-1.0f));
    Frame(0.5f);
    // Half a second removes half the opacity. The panel still counts as visible here and stops
    // doing so when it reaches 0.
    EXPECT_NEAR(Group(atLimit).Alpha(), 0.5f, 1e-5f);
    EXPECT_TRUE(atLimit.IsVisible());
    Frame(0.5f);
    EXPECT_FLOAT_EQ(Group(atLimit).Alpha(), 0.0f);
    EXPECT_FALSE(atLimit.IsVisible());
}

TEST_F(PanelTest, ASettledPanelMeasuresAgainWhenItOrItsParentMoves) {
    Generator& shop = Shop(GeneratorType::Bakery, 1);
    engine::GameObject& row = scene.CreateGameObject("row");
    // The panel is built under a parent, with the build scope confined to the lambda so that it
    // has closed before the first frame.
    GeneratorUI& panel = [&]() -> GeneratorUI& {
        engine::Scene::BuildScope scope(scene);
        ShopPanelSettings settings;
        settings.position = {0, 6.5f, 4};
        return BuildShopPanel(scene, &row.GetTransform(), shop, icons, settings);
    }();
    // 1.2 seconds let the fade in finish, so the moves below meet a panel that has come to rest.
    for (int i = 0; i < 12; ++i) {
        Frame(0.1f);
    }
    ASSERT_FLOAT_EQ(Group(panel).Alpha(), 1.0f);
    // Far to the side of the camera's view: out of the angle, it fades out.
    panel.GetGameObject().GetTransform().SetPosition({40, 6.5f, 4});
    Frame(1.0f);
    EXPECT_FLOAT_EQ(Group(panel).Alpha(), 0.0f);
    // Its parent brings it back in front.
    row.GetTransform().SetPosition({-40, 0, 0});
    Frame(1.0f);
    EXPECT_FLOAT_EQ(Group(panel).Alpha(), 1.0f);
}

TEST_F(PanelTest, TapsReachThePanelFromATenthOfOpacity) {
    Generator& shop = Shop(GeneratorType::Bakery, 1);
    GeneratorUI& panel = Panel(shop);
    Frame(0.02f);  // starts; the fade begins from transparent
    engine::EventSystem& events = engine::EventSystem::For(scene);

    // 0.09 of the way in: taps go through.
    Group(panel).SetAlpha(0.0f);
    // The fade adds one unit of opacity per second, so 0.09 seconds from 0 give 0.09, just under
    // the threshold of 0.1.
    Frame(0.09f);
    EXPECT_FLOAT_EQ(Group(panel).Alpha(), 0.09f);
    EXPECT_FALSE(Group(panel).BlocksRaycasts());
    events.Tap(ScreenPoint(panel, "Bar Button"));
    EXPECT_FALSE(shop.IsRunning());

    Group(panel).SetAlpha(0.0f);
    Frame(0.1f);
    EXPECT_FLOAT_EQ(Group(panel).Alpha(), 0.1f);
    // Exactly 0.1 already blocks, so the same tap now starts the shop.
    EXPECT_TRUE(Group(panel).BlocksRaycasts());
    events.Tap(ScreenPoint(panel, "Bar Button"));
    EXPECT_TRUE(shop.IsRunning());
}

TEST_F(PanelTest, TheBarStartsAStoppedShopWithASoundAndIgnoresARunningOne) {
    Generator& shop = Shop(GeneratorType::Bakery, 1);
    GeneratorUI& panel = Panel(shop);
    Frame(0.02f);
    panel.ClickOnBar();
    EXPECT_TRUE(shop.IsRunning());
    // Starting sets the last update to the current tick, from which progress is then counted.
    EXPECT_EQ(shop.LastUpdate(), clock.NowTicks());
    ASSERT_EQ(Played().size(), 1u);
    EXPECT_EQ(Played()[0].clip, "start");

    // One second is half of the two-second cycle, so the shop is still running at the second
    // click. It also moves the clock on, so a restart would show as a last update equal to now.
    clock.AdvanceSeconds(1.0);
    panel.ClickOnBar();  // running: nothing, not even a sound
    EXPECT_EQ(Played().size(), 1u);
    EXPECT_NE(shop.LastUpdate(), clock.NowTicks());
}

// With no unit, paused depends only on the money: 10 is exactly enough and 9.99 is not. With
// units, the shop waits when it is neither running nor automatic. IsPaused is asked right after
// building, without a frame.
TEST_F(PanelTest, PausedMeansWaitingForThePlayer) {
    struct Case {
        const char* name;
        std::int32_t owned;
        float money;
        bool running;
        bool automatic;
        bool paused;
    };
    const Case cases[] = {
        {"no unit, first affordable", 0, 10.0f, false, false, true},
        {"no unit, first not affordable", 0, 9.99f, false, false, false},
        {"manual and idle", 3, 0.0f, false, false, true},
        {"manual and running", 3, 0.0f, true, false, false},
        {"automatic", 3, 0.0f, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        economy.currency.SetValue(BigFloat(c.money));
        Generator& shop = Shop(GeneratorType::Cheese, c.owned, c.running, c.automatic);
        EXPECT_EQ(Panel(shop).IsPaused(), c.paused);
    }
}

TEST_F(PanelTest, TheFirstUnitIsBoughtFromTheUnlockView) {
    Generator& shop = Shop(GeneratorType::Bakery, 0);
    GeneratorUI& panel = Panel(shop);
    int bought = 0;
    Find<GeneratorFirstBuyButton>(panel, "First Buy").OnBuy().AddListener([&] { ++bought; });
    int opened = 0;
    shop.OnShopOpen().AddListener([&] { ++opened; });
    // 5 is below the first price of 10, so the unlock view appears with its button disabled.
    economy.currency.SetValue(BigFloat(5.0f));
    for (int i = 0; i < 3; ++i) {
        Frame(0.5f);
    }
    EXPECT_TRUE(Find<GeneratorFirstBuyButton>(panel, "First Buy").GetGameObject().ActiveSelf());
    EXPECT_FALSE(Find<GeneratorRunningUI>(panel, "Running").GetGameObject().ActiveSelf());
    EXPECT_EQ(Text(panel, "Unlock Title"), "Unlock Bakery");
    EXPECT_EQ(Text(panel, "Unlock Price"), "10.00 ");  // an empty unit leaves the blank
    EXPECT_FALSE(Find<engine::Button>(panel, "Unlock Button").Interactable());

    economy.currency.SetValue(BigFloat(12.0f));
    Frame(0.02f);
    ASSERT_TRUE(Find<engine::Button>(panel, "Unlock Button").Interactable());
    // The click goes straight to the button, without a screen position, so the opacity of the
    // panel plays no part.
    Find<engine::Button>(panel, "Unlock Button").OnPointerClick({});
    EXPECT_EQ(shop.Owned(), 1);
    // Buying the first unit also starts the first cycle, so the player does not have to tap the
    // bar afterwards.
    EXPECT_TRUE(shop.IsRunning());
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(bought, 1);
    ASSERT_FALSE(Played().empty());
    EXPECT_EQ(Played().back().clip, "buy");
    Frame(0.02f);
    EXPECT_FALSE(Find<GeneratorFirstBuyButton>(panel, "First Buy").GetGameObject().ActiveSelf());
    EXPECT_TRUE(Find<GeneratorRunningUI>(panel, "Running").GetGameObject().ActiveSelf());
}

TEST_F(PanelTest, ASecondFirstBuyWithoutMoneyLeavesTheShopClosed) {
    Generator& shop = Shop(GeneratorType::Bakery, 0);
    GeneratorUI& panel = Panel(shop);
    int opened = 0;
    shop.OnShopOpen().AddListener([&] { ++opened; });
    economy.currency.SetValue(BigFloat(5.0f));
    // Calls the handler directly, past the button's disabled state, so the purchase itself has to
    // refuse. A refused purchase leaves no trace: no unit, no opening event and no sound.
    Find<GeneratorFirstBuyButton>(panel, "First Buy").ClickOnBuyFirst();
    EXPECT_EQ(shop.Owned(), 0);
    EXPECT_FALSE(shop.IsRunning());
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(Played().empty());
}

TEST_F(PanelTest, RunningViewShowsProgressRevenueCountAndTime) {
    Generator& shop = Shop(GeneratorType::Bakery, 10);
    GeneratorUI& panel = Panel(shop);
    Frame(1.0f);
    EXPECT_EQ(Text(panel, "Title"), "Bakery");
    EXPECT_EQ(Find<engine::Image>(panel, "Icon").GetSprite().Path, "icons/0.png");
    // Ten units earn 10.00 per cycle, one for each unit, as no milestone has raised the profit
    // yet.
    EXPECT_EQ(Text(panel, "Revenue"), "10.00 ");
    EXPECT_EQ(Text(panel, "Count"), "10");
    EXPECT_EQ(Text(panel, "Next Milestone"), "25");
    EXPECT_FLOAT_EQ(Find<engine::Image>(panel, "Milestone Progress").FillAmount(),
                    shop.GetProgressToNextBonus());
    EXPECT_EQ(Text(panel, "Remaining Time"), "2.0s");  // stopped: the whole cycle
    EXPECT_TRUE(Find<engine::Image>(panel, "Tap Hint").GetGameObject().ActiveSelf());

    panel.ClickOnBar();
    Frame(0.5f);
    // 0.5 of 2 seconds is a quarter of the bar and leaves 1.5 seconds.
    EXPECT_FLOAT_EQ(Find<engine::Slider>(panel, "Progress").Value(), 0.25f);
    EXPECT_EQ(Text(panel, "Remaining Time"), "1.5s");
    EXPECT_FALSE(Find<engine::Image>(panel, "Tap Hint").GetGameObject().ActiveSelf());
    EXPECT_FALSE(Find<engine::Image>(panel, "Fast Bar").GetGameObject().ActiveSelf());
}

TEST_F(PanelTest, TheBarAndTheBuyButtonShowTheShopAsItIsWhenReadWithoutAFrame) {
    Generator& shop = Shop(GeneratorType::Bakery, 10);
    GeneratorUI& panel = Panel(shop);
    economy.currency.SetValue(BigFloat(0.0f));
    Frame(0.02f);
    panel.ClickOnBar();
    // Walks the collected UI and returns the width at which the bar's fill would be drawn. The -1
    // for a fill that is not there cannot be mistaken for a width.
    auto fillWidth = [&] {
        for (const auto& view : engine::CollectUI(scene, nullptr)) {
            for (const auto& element : view.elements) {
                if (element.graphic->GetGameObject().Name() == "Fill") {
                    return element.rect.width;
                }
            }
        }
        return -1.0f;
    };
    const float barWidth = Find<engine::RectTransform>(panel, "Progress").GetRect().width;
    ASSERT_GT(barWidth, 0.0f);
    engine::Button& buy = Find<engine::Button>(panel, "Buy Button");

    // Time passes and the money comes in between frames: what is read or
    // walked is the shop as it stands, not as the last frame left it.
    for (const float seconds : {0.5f, 0.25f, 0.75f}) {
        SCOPED_TRACE(seconds);
        clock.AdvanceSeconds(seconds);
        const float progress = shop.GetProgress(clock.NowTicks());
        EXPECT_FLOAT_EQ(Find<engine::Slider>(panel, "Progress").Value(), progress);
        EXPECT_NEAR(fillWidth(), barWidth * progress, 1e-3f);
    }
    EXPECT_FLOAT_EQ(Find<engine::Slider>(panel, "Progress").Value(), 0.75f);
    EXPECT_FALSE(buy.IsInteractable());
    // No frame runs between the money changes, so the button has to look at the current balance
    // each time it is asked.
    economy.currency.SetValue(BigFloat(1e12f));
    EXPECT_TRUE(buy.IsInteractable());
    economy.currency.SetValue(BigFloat(0.0f));
    EXPECT_FALSE(buy.IsInteractable());
}

TEST_F(PanelTest, BuyButtonFollowsTheOptionAndBuysThatMany) {
    Generator& shop = Shop(GeneratorType::Bakery, 60);  // past the last milestone
    GeneratorUI& panel = Panel(shop);
    GeneratorRunningUI& running = Find<GeneratorRunningUI>(panel, "Running");
    engine::GameObject& selectorObject = scene.CreateGameObject("selector");
    // The chosen option is static and not part of a panel, so this selector steers the panel
    // although nothing connects the two.
    auto& selector = selectorObject.AddComponent<BuyOptionSelector>(nullptr);
    Frame(0.02f);

    // Next with no milestone ahead: one unit, and a press buys one.
    selector.ChangeBuyOption();
    selector.ChangeBuyOption();
    selector.ChangeBuyOption();
    ASSERT_EQ(BuyOptionSelector::CurrentBuyOption(), BuyOption::Next);
    economy.currency.SetValue(BigFloat(1e9f));
    Frame(0.02f);
    EXPECT_EQ(Text(panel, "Buy Count"), "Buy\nx1");
    const BigFloatStrings one = shop.GetCostFor(1);
    EXPECT_EQ(Text(panel, "Price"), one.real);
    EXPECT_EQ(Text(panel, "Price Unit"), one.unit);
    running.ClickOnBuy();
    EXPECT_EQ(shop.Owned(), 61);

    // Max with too little money: one unit, its price, not interactable.
    selector.ChangeBuyOption();
    economy.currency.SetValue(BigFloat(0.0f));
    Frame(0.02f);
    EXPECT_EQ(Text(panel, "Buy Count"), "Buy\nx1");
    EXPECT_EQ(Text(panel, "Price"), shop.GetCostFor(1).real);
    EXPECT_FALSE(Find<engine::Button>(panel, "Buy Button").Interactable());
    // The press calls the handler in spite of the disabled button, and the count must stay at 61.
    running.ClickOnBuy();
    EXPECT_EQ(shop.Owned(), 61);

    // Ten, affordable.
    selector.ChangeBuyOption();
    selector.ChangeBuyOption();
    economy.currency.SetValue(BigFloat(1e12f));
    Frame(0.02f);
    EXPECT_EQ(Text(panel, "Buy Count"), "Buy\nx10");
    EXPECT_TRUE(Find<engine::Button>(panel, "Buy Button").Interactable());
    running.ClickOnBuy();
    EXPECT_EQ(shop.Owned(), 71);
}

TEST_F(PanelTest, TheRunningTextsFollowPurchasesMilestonesAndResetsWhenRead) {
    Generator& shop = Shop(GeneratorType::Bakery, 24);
    GeneratorUI& panel = Panel(shop);
    GeneratorRunningUI& running = Find<GeneratorRunningUI>(panel, "Running");
    scene.CreateGameObject("selector").AddComponent<BuyOptionSelector>(nullptr);
    economy.currency.SetValue(BigFloat(1e6f));
    Frame(0.02f);
    // The option is static, so this makes sure that the test starts from One and not from a choice
    // made elsewhere.
    ASSERT_EQ(BuyOptionSelector::CurrentBuyOption(), BuyOption::One);
    EXPECT_EQ(Text(panel, "Count"), "24");
    EXPECT_EQ(Text(panel, "Next Milestone"), "25");
    EXPECT_EQ(Text(panel, "Revenue"), "24.00 ");
    EXPECT_EQ(Text(panel, "Price"), shop.GetCostFor(1).real);

    // The 25th unit reaches the profit milestone: read before the next
    // frame, every text already shows it.
    running.ClickOnBuy();
    ASSERT_EQ(shop.Owned(), 25);
    EXPECT_EQ(Text(panel, "Count"), "25");
    EXPECT_EQ(Text(panel, "Next Milestone"), "50");
    // At 25 units the profit doubles, hence 25 * 2 = 50.00 where 24 units gave 24.00.
    EXPECT_EQ(Text(panel, "Revenue"), "50.00 ");
    EXPECT_EQ(Text(panel, "Price"), shop.GetCostFor(1).real);
    EXPECT_EQ(Text(panel, "Price Unit"), shop.GetCostFor(1).unit);
    Frame(0.02f);
    // The texts above were read before any frame; the milestone image is read after one.
    EXPECT_FLOAT_EQ(Find<engine::Image>(panel, "Milestone Progress").FillAmount(),
                    shop.GetProgressToNextBonus());

    // A reset starts the shop again from one unit.
    shop.Init(1, false, false, clock.NowTicks());
    EXPECT_EQ(Text(panel, "Count"), "1");
    EXPECT_EQ(Text(panel, "Next Milestone"), "25");
    EXPECT_EQ(Text(panel, "Revenue"), "1.00 ");
    EXPECT_EQ(Text(panel, "Remaining Time"), "2.0s");
    EXPECT_EQ(Text(panel, "Price"), shop.GetCostFor(1).real);
    Frame(0.02f);
    EXPECT_FLOAT_EQ(Find<engine::Image>(panel, "Milestone Progress").FillAmount(),
                    shop.GetProgressToNextBonus());
}

TEST_F(PanelTest, UnderMaxTheBuyTextsFollowTheMoneyWithoutAPurchase) {
    Generator& shop = Shop(GeneratorType::Bakery, 0);
    shop.Init(1, false, false, clock.NowTicks());
    GeneratorUI& panel = Panel(shop);
    auto& selector = scene.CreateGameObject("selector").AddComponent<BuyOptionSelector>(nullptr);
    Frame(0.02f);
    // Four presses lead from One to Max.
    for (int press = 0; press < 4; ++press) {
        selector.ChangeBuyOption();
    }
    ASSERT_EQ(BuyOptionSelector::CurrentBuyOption(), BuyOption::Max);
    // Units at 11, 12.1 and 13.31.
    economy.currency.SetValue(BigFloat(36.5f));
    Frame(0.02f);
    EXPECT_EQ(Text(panel, "Buy Count"), "Buy\nx3");
    EXPECT_EQ(Text(panel, "Price"), shop.GetCostFor(3).real);
    EXPECT_TRUE(Find<engine::Button>(panel, "Buy Button").Interactable());

    economy.currency.SetValue(BigFloat(0.0f));
    // Nothing was bought and no frame has run; the quantity drops from three to one because the
    // money alone has changed.
    EXPECT_EQ(Text(panel, "Buy Count"), "Buy\nx1");
    EXPECT_EQ(Text(panel, "Price"), shop.GetCostFor(1).real);
    Frame(0.02f);
    EXPECT_FALSE(Find<engine::Button>(panel, "Buy Button").Interactable());
}

TEST_F(PanelTest, TheFirstBuyPriceFollowsAResetOfTheShop) {
    Generator& shop = Shop(GeneratorType::Bakery, 0);
    GeneratorUI& panel = Panel(shop);
    Frame(0.02f);  // shows the unlock view, which follows the shop from the next frame
    Frame(0.02f);
    EXPECT_EQ(Text(panel, "Unlock Price"), "10.00 ");
    // Bought and reset to none again between two reads.
    economy.currency.SetValue(BigFloat(100.0f));
    // Two purchases cost 10 and 11, and the third unit is priced at 12.10. No frame runs in
    // between, so the unlock view is still up and its price can be read at two owned units.
    shop.BuyOne();
    shop.BuyOne();
    EXPECT_EQ(Text(panel, "Unlock Price"), "12.10 ");
    shop.Init(0, false, false, clock.NowTicks());
    EXPECT_EQ(Text(panel, "Unlock Price"), "10.00 ");
    EXPECT_EQ(Text(panel, "Unlock Title"), "Unlock Bakery");
}

// A cycle of 0.4 seconds is not yet fast, but half of it is, so one purchase can cross that
// border.
class SpeedMilestoneTest : public PanelTest {
protected:
    SpeedMilestoneTest() : PanelTest(0.4f) {}
};

TEST_F(SpeedMilestoneTest, ReachingTheSpeedMilestoneTurnsTheBarFastAtOnce) {
    // The shop is one unit short of the milestone, running and automatic; the fast bar is meant
    // for automatic shops.
    Generator& shop = Shop(GeneratorType::Bakery, 49, true, true);
    GeneratorUI& panel = Panel(shop);
    scene.CreateGameObject("selector").AddComponent<BuyOptionSelector>(nullptr);
    economy.currency.SetValue(BigFloat(1e9f));
    Frame(0.05f);
    Frame(0.05f);
    EXPECT_FALSE(Find<engine::Image>(panel, "Fast Bar").GetGameObject().ActiveSelf());
    EXPECT_EQ(Text(panel, "Revenue").find("/sec"), std::string::npos);

    // The 50th unit halves the 0.4 s cycle: fast from the next read and frame on.
    Find<GeneratorRunningUI>(panel, "Running").ClickOnBuy();
    ASSERT_EQ(shop.Owned(), 50);
    const BigFloatStrings perSecond = shop.GetProductionPerSeconds().GetStrings(false);
    // For a fast shop the text changes from revenue per cycle to revenue per second, with the unit
    // between number and suffix.
    EXPECT_EQ(Text(panel, "Revenue"), perSecond.real + " " + perSecond.unit + "/sec");
    EXPECT_EQ(Text(panel, "Remaining Time"), "0.0s");
    Frame(0.05f);
    // The texts had changed on reading, while the fast bar's object is checked after the next
    // frame.
    EXPECT_TRUE(Find<engine::Image>(panel, "Fast Bar").GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(Find<engine::Slider>(panel, "Progress").Value(), 1.0f);
}

// 90 seconds are long enough to pass through minutes, whole seconds and tenths in one cycle.
class SlowShopTest : public PanelTest {
protected:
    SlowShopTest() : PanelTest(90.0f) {}
};

TEST_F(SlowShopTest, TheRemainingTimeShowsTheMomentItIsRead) {
    Generator& shop = Shop(GeneratorType::Bakery, 1);
    GeneratorUI& panel = Panel(shop);
    Frame(0.02f);
    EXPECT_EQ(Text(panel, "Remaining Time"), "1m 30s");
    panel.ClickOnBar();
    struct Step {
        double seconds;
        const char* text;
    };
    // Parts of a second keep the whole second shown; the clock moving
    // without a frame moves the text too.
    const Step steps[] = {{0.4, "1m 30s"},  {0.6, "1m 29s"}, {0.99, "1m 29s"}, {0.02, "1m 28s"},
                          {28.0, "1m 00s"}, {0.99, "59s"},   {54.0, "5s"},     {0.01, "4.9s"},
                          {4.0, "0.9s"},    {2.0, "1.0s"}};
    // The steps add up. After 0.4 s, 89.6 are left and round up to 90, so the text stays; after
    // 1.99 s, 88.01 still read 1m 29s. At 85 s exactly 5 are left, and 0.01 later the tenths
    // begin. The last step ends at 91.01 s, 1.01 past the end of the cycle, and reads 1.0s because
    // the sign is dropped.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.text);
        clock.AdvanceSeconds(step.seconds);
        EXPECT_EQ(Text(panel, "Remaining Time"), step.text);
    }
}

// 0.2 seconds is the length that the speed milestone test reaches by halving; here the shop is
// fast from the start.
class FastShopTest : public PanelTest {
protected:
    FastShopTest() : PanelTest(0.2f) {}
};

TEST_F(FastShopTest, AFastAutomaticShopShowsAFullBarAndRevenuePerSecond) {
    Generator& automatic = Shop(GeneratorType::Bakery, 4, true, true);
    Generator& manual = Shop(GeneratorType::Cheese, 4);
    GeneratorUI& fast = Panel(automatic);
    // The second panel stands slightly to the side, still well within the angle limit, so both are
    // active in the same scene.
    GeneratorUI& slow = Panel(manual, {0.5f, 6.5f, 4});
    Frame(0.05f);
    Frame(0.05f);
    EXPECT_TRUE(Find<engine::Image>(fast, "Fast Bar").GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(Find<engine::Slider>(fast, "Progress").Value(), 1.0f);
    const BigFloatStrings perSecond = automatic.GetProductionPerSeconds().GetStrings(false);
    EXPECT_EQ(Text(fast, "Revenue"), perSecond.real + " " + perSecond.unit + "/sec");
    EXPECT_EQ(Text(fast, "Remaining Time"), "0.0s");

    // Not automatic: the real progress and the revenue per cycle.
    slow.ClickOnBar();
    Frame(0.05f);
    EXPECT_FALSE(Find<engine::Image>(slow, "Fast Bar").GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(Find<engine::Slider>(slow, "Progress").Value(),
                    manual.GetProgress(clock.NowTicks()));
    EXPECT_EQ(Text(slow, "Revenue"), "4.00 ");
    // The time reads 0.0s for the manual shop too, so unlike the bar and the revenue this text
    // does not depend on the shop being automatic.
    EXPECT_EQ(Text(slow, "Remaining Time"), "0.0s");
}

}  // namespace
}  // namespace rue
