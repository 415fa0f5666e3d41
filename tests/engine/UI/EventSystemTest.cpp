/*
 * Sends taps and pointer steps to an EventSystem and checks which button, if any, receives the
 * click. Counters filled by click listeners are the main evidence, with raycast lists and scroll
 * positions beside them. The tests cover drawing order, rounded corners, masks, groups, scrolling
 * and panels in the world seen through a camera. Screen points have y pointing up, and the boxes
 * laid out over 1080 by 1920 fill the screen.
 */
#include "engine/UI/EventSystem.h"

#include <gtest/gtest.h>

#include <cmath>

#include <stdexcept>

#include "engine/Render/Camera.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/RectMask.h"
#include "engine/UI/ScrollRect.h"
#include "tests/engine/UI/UITestScene.h"

namespace rue::engine {
namespace {

class EventSystemTest : public ::testing::Test, protected testing::UITestScene {
protected:
    // The listener keeps a reference to clicks, so the caller's counter has to live for as long as
    // the button can be tapped. The rectangle is x, y, width and height, measured from the parent
    // if there is one.
    Button& AddButton(const std::string& name, const Rect& rect, int& clicks,
                      GameObject* parent = nullptr) {
        GameObject& object = AddBox(name, rect, parent);
        auto& button = object.AddComponent<Button>();
        button.OnClick().AddListener([&clicks] { ++clicks; });
        return button;
    }
};

TEST_F(EventSystemTest, ATapClicksTheTopmostButtonUnderIt) {
    int lower = 0;
    int upper = 0;
    AddButton("lower", {100, 100, 300, 300}, lower);
    AddButton("upper", {200, 200, 300, 300}, upper);

    events->Tap({150, 150});  // only the lower one is there
    events->Tap({250, 250});  // both: the later sibling is drawn on top
    events->Tap({900, 900});  // nothing
    EXPECT_EQ(lower, 1);
    EXPECT_EQ(upper, 1);

    // The list runs from the topmost hit to the lowest, so the first entry is the one that took
    // the tap above.
    const auto hits = events->RaycastAll({250, 250});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject->Name(), "upper");
    EXPECT_EQ(hits[1].gameObject->Name(), "lower");

    // A reused list is emptied before each test.
    std::vector<RaycastResult> reused;
    events->RaycastAll({250, 250}, reused);
    EXPECT_EQ(reused.size(), 2u);
    events->RaycastAll({150, 150}, reused);
    ASSERT_EQ(reused.size(), 1u);
    EXPECT_EQ(reused[0].gameObject->Name(), "lower");
    events->RaycastAll({900, 900}, reused);
    EXPECT_TRUE(reused.empty());
}

TEST_F(EventSystemTest, ARoundedImageIsTappedWhereItIsDrawnNotInItsCutCorners) {
    int disc = 0;
    int pill = 0;
    int behind = 0;
    // Covers the whole screen and is added first, so it lies under the other two and catches each
    // tap that falls past their curves.
    AddButton("behind", {0, 0, 1080, 1920}, behind);
    // A disc 200 across, and a bar 300 x 100 with corners of 30.
    AddButton("disc", {100, 100, 200, 200}, disc)
        .GetGameObject()
        .GetComponent<Image>()
        ->SetCornerRadius(100.0f);
    AddButton("pill", {500, 100, 300, 100}, pill)
        .GetGameObject()
        .GetComponent<Image>()
        ->SetCornerRadius(30.0f);
    struct Case {
        Vector2 point;
        int* expected;
    };
    // The disc has its centre at (200, 200) and a radius of 100: (265, 265) is about 92 away and
    // hits, (290, 290) about 127 away and misses. The bar's lower left corner curves around (530,
    // 130) with a radius of 30: (515, 115) is 21 away, (502, 102) almost 40.
    const Case cases[] = {
        {{200, 200}, &disc},                         // the disc's centre
        {{290, 200}, &disc},                         // near its right edge
        {{265, 265}, &disc},                         // inside the curve towards a corner
        {{290, 290}, &behind},                       // in the square's cut corner: outside the disc
        {{105, 105}, &behind}, {{650, 150}, &pill},  // the bar's middle
        {{505, 150}, &pill},                         // its left edge, between the corners
        {{515, 115}, &pill},                         // inside its corner's curve
        {{502, 102}, &behind},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.point.x << "," << c.point.y);
        // The counters run on from case to case, so only the increase counts. The total must grow
        // by exactly one as well, which shows that no second button was clicked by the same tap.
        const int before = *c.expected;
        const int total = disc + pill + behind;
        events->Tap(c.point);
        EXPECT_EQ(*c.expected, before + 1);
        EXPECT_EQ(disc + pill + behind, total + 1);
    }
}

TEST_F(EventSystemTest, ClicksNeedPressAndReleaseOnTheSameButton) {
    int a = 0;
    int b = 0;
    AddButton("a", {0, 0, 100, 100}, a);
    AddButton("b", {500, 0, 100, 100}, b);
    // The same pointer, number 0, goes down over a and comes up over b, and neither may count it.
    events->PointerDown(0, {50, 50});
    events->PointerUp(0, {550, 50});
    EXPECT_EQ(a + b, 0);
}

TEST_F(EventSystemTest, WhatStopsATapFromClicking) {
    // A tap can be stopped in two ways, which clicks and hit tell apart. A button that is not
    // interactable gives no click but still counts as UI under the pointer; if nothing accepts the
    // raycast, the point counts as free of UI.
    struct Case {
        const char* name;
        void (*setup)(GameObject& group, Button& button, Image& image);
        bool clicks;
        bool hit;
    };
    const Case cases[] = {
        {"nothing", [](GameObject&, Button&, Image&) {}, true, true},
        {"button not interactable",
         [](GameObject&, Button& b, Image&) { b.SetInteractable(false); }, false, true},
        {"group not interactable",
         [](GameObject& g, Button&, Image&) {
             g.GetComponent<CanvasGroup>()->SetInteractable(false);
         },
         false, true},
        {"group does not block raycasts",
         [](GameObject& g, Button&, Image&) {
             g.GetComponent<CanvasGroup>()->SetBlocksRaycasts(false);
         },
         false, false},
        {"image is no raycast target",
         [](GameObject&, Button&, Image& i) { i.SetRaycastTarget(false); }, false, false},
        {"group transparent but blocking",
         [](GameObject& g, Button&, Image&) { g.GetComponent<CanvasGroup>()->SetAlpha(0.0f); },
         true, true},
        {"group hidden", [](GameObject& g, Button&, Image&) { g.SetActive(false); }, false, false},
        {"button disabled", [](GameObject&, Button& b, Image&) { b.SetEnabled(false); }, false,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A scene of its own for each case, since the setups change the group and the button for
        // good.
        UITestScene fresh;
        GameObject& group = fresh.AddBox("group", {0, 0, 1080, 1920});
        // The group's box fills the screen. If its own image took raycasts, the point would count
        // as UI even in the cases where the button is not hit.
        group.GetComponent<Image>()->SetRaycastTarget(false);
        group.AddComponent<CanvasGroup>();
        GameObject& object = fresh.AddBox("button", {100, 100, 200, 200}, &group);
        int clicks = 0;
        auto& button = object.AddComponent<Button>();
        button.OnClick().AddListener([&clicks] { ++clicks; });
        c.setup(group, button, *object.GetComponent<Image>());
        fresh.events->Tap({150, 150});
        EXPECT_EQ(clicks, c.clicks ? 1 : 0);
        EXPECT_EQ(fresh.events->IsPointerOverUI({150, 150}), c.hit);
    }
}

TEST_F(EventSystemTest, AMaskHidesWhatLiesOutsideItFromTaps) {
    // The viewport covers 100 to 500 both ways. The children are placed from its lower left
    // corner, so the second button reaches from y = 600 to 700 on the screen, and the tap at 650
    // would hit it without the mask.
    GameObject& viewport = AddBox("viewport", {100, 100, 400, 400});
    viewport.AddComponent<RectMask>();
    int inside = 0;
    int outside = 0;
    AddButton("inside", {0, 0, 100, 100}, inside, &viewport);
    AddButton("outside", {0, 500, 100, 100}, outside, &viewport);  // above the viewport
    events->Tap({150, 150});
    events->Tap({150, 650});
    EXPECT_EQ(inside, 1);
    EXPECT_EQ(outside, 0);
}

TEST_F(EventSystemTest, DraggingAListScrollsItInsteadOfClickingTheRow) {
    GameObject& viewport = AddBox("viewport", {0, 0, 1080, 1000});
    viewport.AddComponent<RectMask>();
    auto& scroll = viewport.AddComponent<ScrollRect>();
    GameObject& content = scene.CreateGameObject("content", &viewport.GetTransform());
    auto& contentRect = content.AddComponent<RectTransform>();
    contentRect.Place({0, 1}, {0, 1}, {0, 0}, {1080, 3000});
    scroll.SetContent(&contentRect);
    int clicks = 0;
    // A row right at the top of the content.
    GameObject& row = AddBox("row", {0, 2800, 1080, 200}, &content);
    row.AddComponent<Button>().OnClick().AddListener([&clicks] { ++clicks; });

    events->PointerDown(0, {500, 900});
    events->PointerMove(0, {500, 904});  // under the threshold: still a tap
    events->PointerUp(0, {500, 904});
    EXPECT_EQ(clicks, 1);

    scene.Step(0.016f);
    events->PointerDown(0, {500, 900});
    // This move is long enough to turn the press into a drag. The next one leaves the viewport,
    // which ends at 1000, and the drag goes on: the content follows the whole 200 from 900 to
    // 1100, with nothing taken off for the threshold.
    events->PointerMove(0, {500, 960});
    events->PointerMove(0, {500, 1100});
    events->PointerUp(0, {500, 1100});
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(contentRect.AnchoredPosition().y, 200.0f);

    // Pulling the top of the content below the top of the viewport stops.
    scroll.StopMovement();
    events->PointerDown(0, {500, 900});
    // 800 downwards from an offset of 200 would lead to -600; the offset is held at 0.
    events->PointerMove(0, {500, 100});
    events->PointerUp(0, {500, 100});
    EXPECT_FLOAT_EQ(contentRect.AnchoredPosition().y, 0.0f);
}

TEST_F(EventSystemTest, WorldPanelsAreHitThroughTheCameraAndUnderTheScreenCanvas) {
    GameObject& cameraObject = scene.CreateGameObject("camera");
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    cameraObject.AddComponent<Camera>();

    GameObject& panel = scene.CreateGameObject("panel");
    panel.GetTransform().SetPosition({1, 0.5f, 0});
    // One canvas unit becomes 0.01 in the world, so the panel of 300 by 200 measures 3 by 2.
    panel.GetTransform().SetLocalScale(Vector3(0.01f));
    auto& panelRect = panel.AddComponent<RectTransform>();
    panelRect.SetSizeDelta({300, 200});
    auto& world = panel.AddComponent<Canvas>();
    world.SetMode(Canvas::RenderMode::WorldSpace);
    int clicks = 0;
    GameObject& button = scene.CreateGameObject("world button", &panel.GetTransform());
    button.AddComponent<RectTransform>().Stretch();
    button.AddComponent<Image>();
    button.AddComponent<Button>().OnClick().AddListener([&clicks] { ++clicks; });

    const Vector3 centre = world.CanvasToScreenPoint({0, 0});
    // Half of 300 by 200, the upper right corner of the panel as counted from its centre.
    const Vector3 corner = world.CanvasToScreenPoint({150, 100});
    // 540 is half the screen's width.
    EXPECT_GT(centre.x, 540.0f);  // the panel is right of the camera
    events->Tap({centre.x, centre.y});
    EXPECT_EQ(clicks, 1);
    events->Tap({corner.x + 5, corner.y + 5});  // just outside the panel
    EXPECT_EQ(clicks, 1);

    int hudClicks = 0;
    // This button fills the screen canvas, so a tap at the very point that clicked the panel
    // before must now reach the button and not the panel.
    AddButton("hud", {0, 0, 1080, 1920}, hudClicks);
    events->Tap({centre.x, centre.y});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(hudClicks, 1);
}

TEST_F(EventSystemTest, AWorldPanelWithItsOwnEventCameraIsHitThroughThatCamera) {
    GameObject& mainObject = scene.CreateGameObject("main camera");
    mainObject.GetTransform().SetPosition({0, 0, -10});
    mainObject.AddComponent<Camera>();
    // A second camera looking at the panel from its left.
    GameObject& sideObject = scene.CreateGameObject("side camera");
    sideObject.GetTransform().SetPosition({-4, 0, -10});
    auto& side = sideObject.AddComponent<Camera>();
    // Keeps the second camera from standing in as the main one, which the panel uses until it is
    // given a camera of its own.
    side.SetMain(false);

    GameObject& panel = scene.CreateGameObject("panel");
    panel.GetTransform().SetLocalScale(Vector3(0.01f));
    panel.AddComponent<RectTransform>().SetSizeDelta({200, 200});
    auto& world = panel.AddComponent<Canvas>();
    world.SetMode(Canvas::RenderMode::WorldSpace);
    int clicks = 0;
    GameObject& button = scene.CreateGameObject("button", &panel.GetTransform());
    button.AddComponent<RectTransform>().Stretch();
    button.AddComponent<Image>();
    button.AddComponent<Button>().OnClick().AddListener([&clicks] { ++clicks; });

    // Where the main camera sees the panel's centre, the side camera sees
    // empty space, and the other way round.
    const Vector3 seenByMain = world.CanvasToScreenPoint({0, 0});
    world.SetEventCamera(&side);
    const Vector3 seenBySide = world.CanvasToScreenPoint({0, 0});
    // The two points must lie well apart, or one tap could hit the panel through either camera and
    // the checks below would prove nothing. The test stops here if they do not.
    ASSERT_GT(std::abs(seenBySide.x - seenByMain.x), 300.0f);
    events->Tap({seenByMain.x, seenByMain.y});
    EXPECT_EQ(clicks, 0);
    events->Tap({seenBySide.x, seenBySide.y});
    EXPECT_EQ(clicks, 1);

    // Its camera gone, the panel is found through the main camera again.
    scene.Destroy(sideObject);
    scene.Step(0.02f);
    events->Tap({seenByMain.x, seenByMain.y});
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, AFailingListenerIsLoggedAndTheNextTapStillWorks) {
    int clicks = 0;
    Button& button = AddButton("b", {0, 0, 100, 100}, clicks);
    // Added after the counting listener, so the count has already gone up when this one throws.
    // The exception must not leave Tap, as that would end the test before the second tap.
    button.OnClick().AddListener([] { throw std::runtime_error("boom"); });
    events->Tap({50, 50});
    events->Tap({50, 50});
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(log.Contains("boom"));
}

}  // namespace
}  // namespace rue::engine
