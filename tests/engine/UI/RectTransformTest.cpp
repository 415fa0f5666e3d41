/*
 * Checks the layout arithmetic first through the static Resolve, then through a live scene.
 * Resolve turns a parent rectangle, anchors, pivot, position and size into a rectangle, with y
 * growing upward. In a scene the canvas root supplies the outermost rectangle in reference pixels,
 * and a nested element's GetRect builds on its parent's. The canvas takes its scale from the
 * scene's Screen service, so a test sets the window size before it reads a factor or a rectangle.
 */
#include "engine/UI/RectTransform.h"

#include <gtest/gtest.h>

#include "engine/Core/Clock.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Screen.h"

namespace rue::engine {
namespace {

struct ResolveCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, position, size;
    Rect expected;
};

// The anchor point plus the position is where the pivot lands. In the top-left case the anchor is
// (100, 500), the position moves it to (110, 480), and a pivot at the top takes off the height of
// 40, giving (110, 440). Where the anchors differ, the size is added to the span between them: 400
// - 20 = 380 wide.
TEST(RectTransformTest, ResolvesAgainstItsParent) {
    const Rect parent{100.0f, 200.0f, 400.0f, 300.0f};
    const ResolveCase cases[] = {
        {"centred fixed size",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {250, 325, 100, 50}},
        {"top-left corner, pivot top-left",
         {0, 1},
         {0, 1},
         {0, 1},
         {10, -20},
         {80, 40},
         {110, 440, 80, 40}},
        {"stretched with insets",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {5, 0},
         {-20, -40},
         {115, 220, 380, 260}},
        {"bottom strip stretched across",
         {0, 0},
         {1, 0},
         {0.5f, 0},
         {0, 30},
         {0, 60},
         {100, 230, 400, 60}},
        {"pivot beyond the element",
         {1, 0.5f},
         {1, 0.5f},
         {1, 0.5f},
         {0, 0},
         {50, 50},
         {450, 325, 50, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Rect r =
            RectTransform::Resolve(parent, c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);
        EXPECT_FLOAT_EQ(r.x, c.expected.x);
        EXPECT_FLOAT_EQ(r.y, c.expected.y);
        EXPECT_FLOAT_EQ(r.width, c.expected.width);
        EXPECT_FLOAT_EQ(r.height, c.expected.height);
    }
}

TEST(RectTransformTest, NestsUnderAScreenCanvasInReferencePixels) {
    FakeClock clock;
    Scene scene(clock, 1);
    scene.Service<Screen>().SetSize(540, 960);  // half the reference: scale 0.5
    GameObject& root = scene.CreateGameObject("canvas");
    root.AddComponent<RectTransform>();
    auto& canvas = root.AddComponent<Canvas>();
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 0.5f);
    EXPECT_EQ(root.GetComponent<RectTransform>()->GetRect(), (Rect{0, 0, 1080, 1920}));

    GameObject& panel = scene.CreateGameObject("panel", &root.GetTransform());
    auto& panelRect = panel.AddComponent<RectTransform>();
    // Insets from the parent's edges: 1080 - 40 - 40 leaves 1000 across, and 1920 - 100 - 200
    // leaves 1620 up.
    panelRect.Stretch(40, 100, 40, 200);
    GameObject& button = scene.CreateGameObject("button", &panel.GetTransform());
    auto& buttonRect = button.AddComponent<RectTransform>();
    // The anchor doubles as the pivot, so the button hangs from the panel's top centre (540,
    // 1720). Moving down 50 and taking off half the width and the full height gives (440, 1590).
    buttonRect.Place({0.5f, 1.0f}, {0, -50}, {200, 80});

    EXPECT_EQ(panelRect.GetRect(), (Rect{40, 100, 1000, 1620}));
    EXPECT_EQ(buttonRect.GetRect(), (Rect{440, 1590, 200, 80}));
    EXPECT_EQ(buttonRect.RootCanvas(), &canvas);
}

TEST(RectTransformTest, ScaleFollowsTheMatchBetweenWidthAndHeight) {
    FakeClock clock;
    Scene scene(clock, 1);
    // A landscape window: twice the reference width, the same height.
    scene.Service<Screen>().SetSize(2160, 1920);
    auto& canvas = scene.CreateGameObject("c").AddComponent<Canvas>();
    canvas.SetMatchWidthOrHeight(0.0f);
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 2.0f);
    canvas.SetMatchWidthOrHeight(1.0f);
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 1.0f);
    canvas.SetMatchWidthOrHeight(0.5f);
    // The blend is geometric, not an average: 2^0.5 * 1^0.5 is about 1.414, where a plain mean
    // would give 1.5.
    EXPECT_NEAR(canvas.ScaleFactor(), std::sqrt(2.0f), 1e-5f);

    // Expanding fits the whole reference rectangle, whichever way the
    // window is turned.
    canvas.SetScaleMode(Canvas::ScaleMode::Expand);
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 1.0f);
    scene.Service<Screen>().SetSize(1920, 1080);
    // The smaller ratio wins: 1920 / 1080 is about 1.78, but 1080 / 1920 is 0.5625. The root is
    // then wider than the reference, yet exactly 1920 high.
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 0.5625f);
    EXPECT_EQ(canvas.RootRect(), (Rect{0, 0, 1920 / 0.5625f, 1920}));
    scene.Service<Screen>().SetSize(540, 1200);
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 0.5f);
}

}  // namespace
}  // namespace rue::engine
