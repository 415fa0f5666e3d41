/*
 * Exercises sliders, buttons, labels and the vertical layout through their setters, through taps
 * and through CollectUI, the walk that gives each drawn element its rectangle, tint and alpha.
 * Several tests bind a widget to a callback and an owner component: the callback is asked when the
 * widget is read or walked, not as frames pass. A binding ends when a value is set by hand, and it
 * stops being asked once its owner is destroyed. The fixture's screen has one pixel per canvas
 * unit, so tap positions and rectangles use the same numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Label.h"
#include "engine/UI/Slider.h"
#include "engine/UI/UITree.h"
#include "engine/UI/VerticalLayoutGroup.h"
#include "tests/engine/UI/UITestScene.h"

namespace rue::engine {
namespace {

class WidgetsTest : public ::testing::Test, protected testing::UITestScene {
protected:
    // Holds references to components that belong to the scene, so it is valid just as long as
    // their objects are.
    struct SliderWithFill {
        Slider& slider;
        RectTransform& fill;
    };
    // An 800-wide slider whose fill stretches over it.
    SliderWithFill AddSlider() {
        GameObject& object = AddBox("slider", {100, 100, 800, 40});
        auto& slider = object.AddComponent<Slider>();
        GameObject& fill = AddBox("fill", {0, 0, 0, 40}, &object);
        auto& fillRect = *fill.GetComponent<RectTransform>();
        // The fill has to span its parent before the slider takes it over, because the slider
        // shows its value by moving the fill's right anchor. At 0.5 the anchor stands halfway
        // along the 800 units, making the fill 400 wide.
        fillRect.Stretch();
        slider.SetFillRect(&fillRect);
        return {slider, fillRect};
    }
};

TEST_F(WidgetsTest, SliderNotifiesOnlyRealChangesAndMovesItsFill) {
    auto [slider, fillRect] = AddSlider();
    std::vector<float> heard;
    slider.OnValueChanged().AddListener([&heard](float v) { heard.push_back(v); });

    slider.SetValue(0.25f);
    slider.SetValue(0.25f);              // no change, no notification
    slider.SetValueWithoutNotify(0.5f);  // silent
    slider.SetValue(3.0f);               // clamped to 1
    // Four calls leave two notifications. The silent 0.5 did change the value, so the later step
    // to 1 is a real change; listeners hear the clamped 1 and not the 3 that was asked for.
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 1.0f}));
    EXPECT_FLOAT_EQ(fillRect.AnchorMax().x, 1.0f);
    // Skipping the notification doesn't skip the fill, which moves all the same.
    slider.SetValueWithoutNotify(0.5f);
    EXPECT_FLOAT_EQ(fillRect.AnchorMax().x, 0.5f);
    EXPECT_FLOAT_EQ(fillRect.GetRect().width, 400.0f);

    // Pressing three quarters along sets the value there.
    events->Tap({700, 120});
    // The slider runs from 100 to 900, so a tap at 700 is 600 / 800 = 0.75 of the way.
    EXPECT_FLOAT_EQ(slider.Value(), 0.75f);
    slider.SetInteractable(false);
    // This tap would mean 0.125 on a slider that could be used; the value staying at 0.75 shows it
    // was ignored.
    events->Tap({200, 120});
    EXPECT_FLOAT_EQ(slider.Value(), 0.75f);
}

TEST_F(WidgetsTest, SliderRangeAndWholeNumbers) {
    auto& slider = AddBox("s", {0, 0, 100, 10}).AddComponent<Slider>();
    slider.SetWholeNumbers(true);
    slider.SetRange(0.0f, 10.0f);
    slider.SetValue(3.6f);
    // Rounded to the nearest whole number, not cut down to 3. The normalized value is taken after
    // rounding: 4 / 10 = 0.4.
    EXPECT_FLOAT_EQ(slider.Value(), 4.0f);
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.4f);
    // Narrowing the range pulls the current value in at once: 4 lies below the new minimum and
    // becomes 5.
    slider.SetRange(5.0f, 10.0f);
    EXPECT_FLOAT_EQ(slider.Value(), 5.0f);
}

// The width the interface walk gives the element named `name`, or -1.
float WalkedWidth(const Scene& scene, const std::string& name) {
    // Takes the first element with that name in any view. A missing one gives -1, which no
    // expected width equals, so the caller's check fails instead of reading a bad index.
    for (const auto& view : CollectUI(scene, nullptr)) {
        for (const auto& element : view.elements) {
            if (element.graphic->GetGameObject().Name() == name) {
                return element.rect.width;
            }
        }
    }
    return -1.0f;
}

TEST_F(WidgetsTest, ABoundSliderShowsItsSourceWhenReadOrWalkedUntilSetOrItsOwnerIsGone) {
    auto [slider, fillRect] = AddSlider();
    std::vector<float> heard;
    slider.OnValueChanged().AddListener([&heard](float v) { heard.push_back(v); });
    GameObject& source = scene.CreateGameObject("source");
    Component& owner = source.AddComponent<Component>();
    float shown = 0.25f;
    int asked = 0;
    // The callback captures locals by reference, so it must not be asked after the test body has
    // ended.
    slider.Bind(&owner, [&] {
        ++asked;
        return shown;
    });
    EXPECT_TRUE(slider.IsBound());
    EXPECT_FLOAT_EQ(slider.Value(), 0.25f);

    // Frames pass and the source moves: nothing is asked until a read, and
    // the walk that draws and hits places the fill where the source is now.
    asked = 0;
    shown = 0.5f;
    for (int i = 0; i < 5; ++i) {
        scene.Step(0.02f);
    }
    // Five frames have passed without one call. Asking per frame would make each bound widget cost
    // time even when nobody looks at it.
    EXPECT_EQ(asked, 0);
    // The walk itself has to ask the source, since no read of the slider comes before it: 0.5 of
    // 800 is 400.
    EXPECT_FLOAT_EQ(WalkedWidth(scene, "fill"), 400.0f);
    EXPECT_FLOAT_EQ(fillRect.AnchorMax().x, 0.5f);
    shown = 2.0f;  // brought into the range
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 1.0f);
    EXPECT_FLOAT_EQ(WalkedWidth(scene, "fill"), 800.0f);
    EXPECT_TRUE(heard.empty()) << "a bound value is shown, not notified";

    // Its owner gone, the bar keeps the last value read.
    scene.Destroy(source);
    // The step lets the destruction take effect before the slider is read again.
    scene.Step(0.02f);
    shown = 0.1f;
    // What is kept is the value after clamping, so 1 and not the raw 2. A callback still in use
    // would give 0.1.
    EXPECT_FLOAT_EQ(slider.Value(), 1.0f);

    // A value set by hand replaces the binding, and is notified.
    GameObject& again = scene.CreateGameObject("again");
    slider.Bind(&again.AddComponent<Component>(), [&] { return shown; });
    EXPECT_FLOAT_EQ(slider.Value(), 0.1f);
    slider.SetValue(0.75f);
    EXPECT_FALSE(slider.IsBound());
    shown = 0.3f;
    EXPECT_FLOAT_EQ(slider.Value(), 0.75f);
    EXPECT_FLOAT_EQ(WalkedWidth(scene, "fill"), 600.0f);
    // Across both bindings, the one notification is for the value set by hand.
    EXPECT_EQ(heard, std::vector<float>{0.75f});
}

TEST_F(WidgetsTest, ABoundInteractableFlagIsAskedAtEveryReadUntilSet) {
    GameObject& object = AddBox("button", {0, 0, 100, 100});
    auto& button = object.AddComponent<Button>();
    // The button fades this graphic when it can't be pressed, which is what the tint check below
    // relies on.
    button.SetTargetGraphic(object.GetComponent<Image>());
    int clicks = 0;
    button.OnClick().AddListener([&clicks] { ++clicks; });
    GameObject& source = scene.CreateGameObject("source");
    bool affordable = false;
    button.BindInteractable(&source.AddComponent<Component>(), [&] { return affordable; });
    EXPECT_TRUE(button.IsInteractableBound());

    struct Case {
        bool affordable;
        int clicks;
    };
    // The cases share one click counter, so the expected counts are running totals: the middle
    // case adds the single click, and the last shows that a flag turned off again blocks the tap.
    for (const Case c : {Case{false, 0}, Case{true, 1}, Case{false, 1}}) {
        SCOPED_TRACE(c.affordable);
        affordable = c.affordable;
        EXPECT_EQ(button.Interactable(), c.affordable);
        EXPECT_EQ(button.IsInteractable(), c.affordable);
        const auto views = CollectUI(scene, nullptr);
        ASSERT_EQ(views.size(), 1u);
        ASSERT_EQ(views[0].elements.size(), 1u);
        EXPECT_EQ(views[0].elements[0].tint.A < 1.0f, !c.affordable) << "faded while it cannot";
        events->Tap({50, 50});
        EXPECT_EQ(clicks, c.clicks);
    }

    // The source still says false here, so a true answer afterwards can't have come from the
    // binding.
    button.SetInteractable(true);
    EXPECT_FALSE(button.IsInteractableBound());
    EXPECT_TRUE(button.IsInteractable());
}

TEST_F(WidgetsTest, ABoundLabelIsWrittenWhenReadUntilSetOrItsOwnerIsGone) {
    GameObject& object = AddBox("label", {0, 0, 100, 40});
    auto& label = object.AddComponent<Label>("built");
    GameObject& source = scene.CreateGameObject("source");
    Component& owner = source.AddComponent<Component>();
    int shown = 1;
    int written = 0;
    int writes = 0;
    // The callback edits the label's text in place and returns whether it did. Returning false
    // keeps the current text, which spares building the string again while the number stays the
    // same.
    label.Bind(&owner, [&](std::string& text) {
        ++writes;
        if (shown == written) {
            return false;
        }
        written = shown;
        text = "<b>" + std::to_string(shown) + "</b>";
        return true;
    });
    EXPECT_TRUE(label.IsBound());
    EXPECT_EQ(writes, 0);  // nothing is written before it is read
    EXPECT_EQ(label.Text(), "<b>1</b>");
    EXPECT_EQ(label.VisibleText(), "1");

    // The state changes between two reads: the next read of either form shows it.
    shown = 2;
    // Reading the runs must ask the source before parsing, or it would still show "1". The text
    // read that follows gets false from the callback and keeps what was written here.
    ASSERT_EQ(label.Runs().size(), 1u);
    EXPECT_EQ(label.Runs().front().text, "2");
    EXPECT_TRUE(label.Runs().front().bold);
    EXPECT_EQ(label.Text(), "<b>2</b>");

    // Its owner gone, the label keeps the last text.
    scene.Destroy(source);
    scene.Step(0.02f);
    shown = 3;
    EXPECT_EQ(label.Text(), "<b>2</b>");

    // A text set by hand replaces the binding.
    GameObject& again = scene.CreateGameObject("again");
    label.Bind(&again.AddComponent<Component>(), [&](std::string& text) {
        text = "bound";
        return true;
    });
    EXPECT_EQ(label.Text(), "bound");
    label.SetText("by hand");
    EXPECT_FALSE(label.IsBound());
    EXPECT_EQ(label.Text(), "by hand");
    EXPECT_EQ(label.VisibleText(), "by hand");
}

TEST_F(WidgetsTest, VerticalLayoutStacksActiveRowsFromTheTop) {
    GameObject& content = AddBox("content", {0, 0, 1080, 10});
    auto& contentRect = *content.GetComponent<RectTransform>();
    // Hung from the parent's top-left corner, so that a change of height moves the bottom edge
    // while the top stays at 1920.
    contentRect.Place({0, 1}, {0, 1}, {0, 0}, {1080, 10});
    auto& layout = content.AddComponent<VerticalLayoutGroup>();
    layout.SetSpacing(5.0f);
    layout.SetPadding({10, 10, 20, 0});
    for (int i = 0; i < 3; ++i) {
        AddBox("row" + std::to_string(i), {0, 0, 50, 150}, &content);
    }
    // The hidden row must take up neither its height nor a gap. It keeps its place among the
    // children, so the third row is still child 2.
    content.GetTransform().GetChild(1).GetGameObject().SetActive(false);
    layout.Rebuild();
    // Top padding, a row, one gap and another row: 325 in all, replacing the height of 10.
    EXPECT_FLOAT_EQ(contentRect.SizeDelta().y, 20 + 150 + 5 + 150);
    const Rect first =
        content.GetTransform().GetChild(0).GetGameObject().GetComponent<RectTransform>()->GetRect();
    const Rect third =
        content.GetTransform().GetChild(2).GetGameObject().GetComponent<RectTransform>()->GetRect();
    // Rows are widened to the content less its side padding, 1080 - 10 - 10 = 1060, whatever width
    // they had. Their own height of 150 is kept.
    EXPECT_EQ(first, (Rect{10, 1920 - 20 - 150, 1060, 150}));
    EXPECT_EQ(third, (Rect{10, 1920 - 20 - 150 - 5 - 150, 1060, 150}));
}

// Group alphas multiply down the tree, 0.5 * 0.5 = 0.25, and the disabled button's fading is
// reported apart from them as a tint. The parent comes first in the walk.
TEST_F(WidgetsTest, TreeCarriesGroupAlphaAndButtonTints) {
    GameObject& group = AddBox("group", {0, 0, 500, 500});
    group.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    GameObject& inner = AddBox("inner", {0, 0, 100, 100}, &group);
    inner.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    auto& button = inner.AddComponent<Button>();
    button.SetTargetGraphic(inner.GetComponent<Image>());
    button.SetInteractable(false);

    const auto views = CollectUI(scene, nullptr);
    ASSERT_EQ(views.size(), 1u);
    ASSERT_EQ(views[0].elements.size(), 2u);
    EXPECT_FLOAT_EQ(views[0].elements[0].alpha, 0.5f);
    EXPECT_FLOAT_EQ(views[0].elements[1].alpha, 0.25f);
    EXPECT_EQ(views[0].elements[1].tint, button.CurrentTint());
    EXPECT_LT(views[0].elements[1].tint.A, 1.0f);
}

}  // namespace
}  // namespace rue::engine
