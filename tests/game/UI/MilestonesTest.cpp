/*
 * Checks the milestones list and the indicator that announces a milestone. The fixture builds
 * twelve shops, a registry and the list; Init then gives the bakery its units, and DisplayUnlocks
 * fills the rows from that count. The indicator tests build their own animator: a call on
 * UnlocksIndicators triggers a state, later frames play it and bring it back to Idle, and the view
 * turns the state into caption and alpha. Several results are read before any frame has run,
 * because they must hold at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Animation/Animator.h"
#include "engine/Render/ColorUtil.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/RectTransform.h"
#include "game/Generators/GeneratorsManager.h"
#include "game/UI/MilestonesList.h"
#include "game/UI/SpawnUnlocks.h"
#include "game/UI/UnlockIndicatorView.h"
#include "game/UI/UnlockUI.h"
#include "game/UI/UnlocksIndicators.h"
#include "tests/game/UI/UIFixture.h"

namespace rue {
namespace {

using engine::GameObject;

// The scene owns the objects; the pointers kept here are for access alone and stay valid as long
// as their objects are not destroyed.
class MilestonesTest : public testing::UITest {
protected:
    MilestonesTest() {
        engine::Scene::BuildScope scope(scene);
        GameObject& registryObject = scene.CreateGameObject("registry");
        registry = &registryObject.AddComponent<GeneratorsManager>();
        // Shop types are numbered from 1, while shops and the multiplier array start at 0: type 1,
        // the bakery, is shops[0].
        for (int t = 1; t <= 12; ++t) {
            GameObject& object = scene.CreateGameObject("shop");
            shops.push_back(
                &object.AddComponent<Generator>(static_cast<GeneratorType>(t), economy.data));
            registry->SetGenerator(static_cast<GeneratorType>(t), *shops.back());
        }
        GameObject& canvas = scene.CreateGameObject("canvas");
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>();
        buyOption = &scene.CreateGameObject("buy option", &canvas.GetTransform());
        menuButton = &scene.CreateGameObject("menu button", &canvas.GetTransform());
        MilestonesListParts parts;
        parts.buyOption = buyOption;
        parts.menuButton = menuButton;
        for (int t = 1; t <= 12; ++t) {
            parts.levelMultipliers[static_cast<std::size_t>(t - 1)] =
                &economy.data.GetDataFor(static_cast<GeneratorType>(t))->LevelMultipliers();
        }
        // The registry is handed over with all twelve shops already entered.
        parts.manager = registry;
        list = &BuildMilestonesList(canvas.GetTransform(), parts, colors, icons);
    }
    // Gives the bakery the stated units and the other shops none. It can be called again to start
    // a new case in the same scene.
    void Init(std::int32_t bakeryUnits) {
        for (Generator* shop : shops) {
            shop->Init(shop->Type() == GeneratorType::Bakery ? bakeryUnits : 0, false, false,
                       clock.NowTicks());
        }
    }
    // Looks the object up by name and dereferences it without a check, so the list must have been
    // built.
    engine::RectTransform& Content() {
        return *scene.Find("Content")->GetComponent<engine::RectTransform>();
    }
    std::vector<engine::Color> Backgrounds() {
        std::vector<engine::Color> colors;
        for (const auto& row : list->CurrentlyDisplayed()) {
            std::vector<engine::Image*> images;
            row->GetGameObject().GetComponentsInChildren(images);
            // Takes the first image found in a row as its background, which relies on the order in
            // which the components are collected.
            colors.push_back(images.front()->GetColor());
        }
        return colors;
    }

    GeneratorsManager* registry = nullptr;
    std::vector<Generator*> shops;
    GameObject* buyOption = nullptr;
    GameObject* menuButton = nullptr;
    SpawnUnlocks* list = nullptr;
};

TEST_F(MilestonesTest, OpeningShowsEveryMilestoneScrolledPastTheReachedOnes) {
    struct Case {
        const char* name;
        std::int32_t owned;
        int reached;
    };
    // The bakery's two milestones are at 25 and 50 units, and a milestone counts as reached at
    // exactly its level: 30 units reach one, 50 reach two, and 80 still two because there are no
    // more.
    const Case cases[] = {
        {"no unit", 0, 0},
        {"between the milestones", 30, 1},
        {"exactly at the second milestone", 50, 2},
        {"beyond the last milestone", 80, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Init(c.owned);
        list->DisplayUnlocks(GeneratorType::Bakery);
        scene.Step(0.02f);
        ASSERT_EQ(list->CurrentlyDisplayed().size(), 2u);
        EXPECT_FLOAT_EQ(Content().AnchoredPosition().x, 0.0f);
        // A row takes 155 units of height, so the content moves up by one row for each reached
        // milestone: 155 at 30 units, 310 at 50.
        EXPECT_FLOAT_EQ(Content().AnchoredPosition().y, 155.0f * static_cast<float>(c.reached));
        const std::vector<engine::Color> backgrounds = Backgrounds();
        for (int i = 0; i < 2; ++i) {
            // Reached rows share one background and the others another, so a row matches row 0
            // exactly when both are on the same side. With one reached, row 0 matches itself and
            // row 1 must differ. With none or two reached, both rows must match.
            EXPECT_EQ(backgrounds[static_cast<std::size_t>(i)] == backgrounds[0],
                      (i < c.reached) == (0 < c.reached))
                << "row " << i;
        }
        EXPECT_TRUE(list->GetGameObject().ActiveSelf());
        EXPECT_TRUE(scene.Find("Menu Background")->ActiveSelf());
        EXPECT_FALSE(buyOption->ActiveSelf());
        EXPECT_FALSE(menuButton->ActiveSelf());
    }
    // Rebuilt on each opening: the old rows are gone.
    std::vector<UnlockUI*> rows;
    list->GetGameObject().GetComponentsInChildren(rows);
    // Four openings without a close in between would leave eight rows if the old ones were kept.
    EXPECT_EQ(rows.size(), 2u);
}

TEST_F(MilestonesTest, RowsReadAsWrittenWithTheirColours) {
    Init(30);
    list->DisplayUnlocks(GeneratorType::Bakery);
    const auto& rows = list->CurrentlyDisplayed();
    ASSERT_EQ(rows.size(), 2u);
    // Finds a row's label by the name of its object. It returns a reference, so it throws when
    // there is none; the exception fails the test with the missing name.
    auto label = [&](std::size_t row, const char* name) -> engine::Label& {
        std::vector<engine::Label*> labels;
        rows[row]->GetGameObject().GetComponentsInChildren(labels);
        for (auto* l : labels) {
            if (l->GetGameObject().Name() == name) {
                return *l;
            }
        }
        throw std::runtime_error(name);
    };
    // The expected tags are made from the palette itself, so a change of colours does not break
    // the test while a mix-up between the three still does.
    const std::string d = engine::ToHexRGBA(colors.DefaultText());
    const std::string g = engine::ToHexRGBA(colors.GeneratorName());
    const std::string m = engine::ToHexRGBA(colors.Multiplier());
    EXPECT_EQ(label(0, "Description").Text(), "<color=#" + d + ">Profit of <color=#" + g +
                                                  ">Bakery</color> <color=#" + m +
                                                  ">x 2</color></color>");
    // VisibleText leaves the tags out, so the wording is checked apart from the colours.
    EXPECT_EQ(label(0, "Description").VisibleText(), "Profit of Bakery x 2");
    EXPECT_EQ(label(1, "Description").VisibleText(), "Speed of Bakery x 2");
    EXPECT_EQ(label(0, "Level").Text(), "<color=#" + d + ">Level 25</color>");
    EXPECT_EQ(label(1, "Level").VisibleText(), "Level 50");
    const auto backgrounds = Backgrounds();
    EXPECT_FALSE(backgrounds[0] == backgrounds[1]);  // reached and not
}

TEST_F(MilestonesTest, CloseControlRestoresTheHud) {
    Init(0);
    list->DisplayUnlocks(GeneratorType::Bakery);
    scene.Step(0.02f);
    std::vector<engine::Button*> buttons;
    list->GetGameObject().GetComponentsInChildren(buttons);
    ASSERT_FALSE(buttons.empty());
    // The close control is taken to be the last button found under the list. No frame follows the
    // click, so the list must close and the HUD return within it.
    buttons.back()->OnPointerClick({});
    EXPECT_FALSE(list->GetGameObject().ActiveSelf());
    EXPECT_FALSE(scene.Find("Menu Background")->ActiveSelf());
    EXPECT_TRUE(buyOption->ActiveSelf());
    EXPECT_TRUE(menuButton->ActiveSelf());
}

TEST_F(MilestonesTest, APurchaseCrossingBothMilestonesPlaysOnlyTheCombinedIndicator) {
    // One unit short of the first milestone, so that a single purchase can pass both.
    Init(24);
    Generator& bakery = *shops[0];
    GameObject& indicator = scene.CreateGameObject("indicator");
    auto& animator = indicator.AddComponent<engine::Animator>(UnlockIndicatorView::Controller());
    auto& indicators = indicator.AddComponent<UnlocksIndicators>(&animator);
    std::vector<std::string> heard;
    // The three events are wired to the indicator by hand. Each listener also notes its name,
    // which shows what fired even if a later trigger replaced an earlier one in the animator.
    bakery.OnProfitUnlock().AddListener([&] {
        heard.push_back("Profit");
        indicators.DisplayProfitOnlyIndicator();
    });
    bakery.OnSpeedUnlock().AddListener([&] {
        heard.push_back("Speed");
        indicators.DisplaySpeedOnlyIndicator();
    });
    bakery.OnProfitAndSpeedUnlock().AddListener([&] {
        heard.push_back("SpeedAndProfit");
        indicators.DisplaySpeedAndProfitIndicator();
    });
    scene.Step(0.02f);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    economy.currency.SetValue(BigFloat(1e12f));
    bakery.Buy(30);  // 24 -> 54: past 25 (profit) and 50 (speed)
    // The exact list matters: separate profit or speed events beside the combined one would fail
    // here.
    EXPECT_EQ(heard, std::vector<std::string>{"SpeedAndProfit"});
    scene.Step(0.02f);
    EXPECT_EQ(animator.CurrentStateName(), "SpeedAndProfit");
    // Two seconds of frames, enough for the animation to end and fall back to Idle without another
    // call.
    for (int i = 0; i < 100; ++i) {
        scene.Step(0.02f);
    }
    EXPECT_EQ(animator.CurrentStateName(), "Idle");

    indicators.DisplayProfitOnlyIndicator();
    scene.Step(0.02f);
    EXPECT_EQ(animator.CurrentStateName(), "Profit");
    // Comes one frame after the profit indicator, so the new trigger has to take over from a
    // running animation and not from Idle.
    indicators.DisplaySpeedOnlyIndicator();
    scene.Step(0.02f);
    EXPECT_EQ(animator.CurrentStateName(), "Speed");
}

TEST_F(MilestonesTest, TheIndicatorRestsHiddenWhileIdleAndShowsEachTriggerItIsWokenBy) {
    GameObject& indicator = scene.CreateGameObject("indicator");
    auto& animator = indicator.AddComponent<engine::Animator>(UnlockIndicatorView::Controller());
    auto& indicators = indicator.AddComponent<UnlocksIndicators>(&animator);
    auto& group = indicator.AddComponent<engine::CanvasGroup>();
    GameObject& captionObject = scene.CreateGameObject("caption", &indicator.GetTransform());
    auto& caption = captionObject.AddComponent<engine::Label>();
    auto& view = indicator.AddComponent<UnlockIndicatorView>(&animator, &group, &caption, nullptr);
    scene.Step(0.02f);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
    EXPECT_TRUE(view.Resting());

    struct Case {
        // Pointers to member functions let one loop call all three triggers.
        void (UnlocksIndicators::*display)();
        const char* caption;
    };
    const Case cases[] = {
        {&UnlocksIndicators::DisplayProfitOnlyIndicator, "Profit up!"},
        {&UnlocksIndicators::DisplaySpeedOnlyIndicator, "Speed up!"},
        {&UnlocksIndicators::DisplaySpeedAndProfitIndicator, "Speed & profit up!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // Starts from hidden, so an alpha of 1 further down must have been written by the view.
        group.SetAlpha(0.0f);
        (indicators.*c.display)();
        // Checked before any step: the trigger itself wakes the view. If it stayed at rest, the
        // animator would play with nothing shown.
        EXPECT_FALSE(view.Resting());
        // Twenty frames are 0.4 seconds, by which time the indicator is fully visible and not yet
        // fading. The hundred frames after that add 2 seconds, which carry it through the fade and
        // back to rest.
        for (int i = 0; i < 20; ++i) {
            scene.Step(0.02f);
        }
        EXPECT_EQ(caption.Text(), c.caption);
        EXPECT_FLOAT_EQ(group.Alpha(), 1.0f) << "popped in, held";
        for (int i = 0; i < 100; ++i) {
            scene.Step(0.02f);
        }
        EXPECT_EQ(animator.CurrentStateName(), "Idle");
        EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
        EXPECT_TRUE(view.Resting());
    }
}

}  // namespace
}  // namespace rue
