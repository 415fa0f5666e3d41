/*
 * Builds one canvas with elements that are visible, transparent, faded out, off the screen or
 * masked, then checks the description DumpUI gives of it. The dump lists the topmost element first
 * and measures in window pixels from the top-left corner, while the scene is laid out in canvas
 * units from the lower left. Text fit comes from the measure passed in, so the fixture supplies
 * one that needs no fonts. Elements are then looked up by the end of their path.
 */
#include "engine/UI/UIDump.h"

#include <gtest/gtest.h>

#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Label.h"
#include "engine/UI/RectMask.h"
#include "tests/engine/UI/UITestScene.h"

namespace rue::engine {
namespace {

// Text fits when it has at most as many characters as its box is wide in
// tens of units: a stand-in for the renderer's fonts.
class CharacterMeasure final : public TextMeasure {
public:
    // The width depends on the character count alone, and the scale affects just the height.
    // Markup doesn't count, because the visible text is measured. A text exactly as wide as its
    // box still fits.
    TextExtent Fit(const Label& label, float width, float, float scale, float) const override {
        const float textWidth = static_cast<float>(label.VisibleText().size()) * 10.0f;
        return {textWidth <= width ? TextFit::Fits : TextFit::Overflows,
                {textWidth, 30.0f * scale}};
    }
};

class UIDumpTest : public ::testing::Test, protected testing::UITestScene {
protected:
    // The base class has already set a full-size screen by the time this runs, so this call
    // replaces it and gives a scale of 0.5.
    UIDumpTest() { scene.Service<Screen>().SetSize(540, 960); }  // half the canvas's units

    Label& AddLabel(const std::string& name, const Rect& rect, std::string text,
                    GameObject* parent) {
        GameObject& object = scene.CreateGameObject(name, &parent->GetTransform());
        object.AddComponent<RectTransform>().Place({0, 0}, {0, 0}, {rect.x, rect.y},
                                                   {rect.width, rect.height});
        auto& label = object.AddComponent<Label>(std::move(text));
        // A label that took taps would stand in front of the menu's button, so labels made here
        // let them through.
        label.SetRaycastTarget(false);
        return label;
    }
};

// Children come before their parent and later siblings before earlier ones, the reverse of the
// drawing order. Glass stays in the list though it can't be seen, because it takes taps; Faded
// does neither and is left out, as is Away.
TEST_F(UIDumpTest, ListsWhatIsOnScreenTopFirstInWindowPixelsWithTextTapsAndFit) {
    GameObject& menu = AddBox("Menu", {0, 1520, 400, 400});  // the top-left corner
    menu.AddComponent<Button>();
    AddLabel("Title", {20, 300, 300, 80}, "<b>Shops</b> & more", &menu);
    AddLabel("Long", {20, 200, 60, 80}, "far too long", &menu);
    GameObject& icon = AddBox("Icon", {20, 20, 100, 100}, &menu);  // answered by the menu
    icon.GetComponent<Image>()->SetRaycastTarget(true);
    GameObject& glass = AddBox("Glass", {0, 0, 1080, 200});  // swallows taps, unseen
    glass.GetComponent<Image>()->SetColor({1, 1, 1, 0});
    GameObject& faded = AddBox("Faded", {500, 500, 100, 100});  // not seen, no taps
    faded.AddComponent<CanvasGroup>().SetAlpha(0.0f);
    faded.GetComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    AddBox("Away", {2000, 500, 100, 100});  // off the screen
    GameObject& window = AddBox("Window", {600, 0, 200, 200});
    window.AddComponent<RectMask>();
    AddBox("Half", {100, 0, 300, 100}, &window);  // shown up to the mask's edge

    const CharacterMeasure measure;
    const UIDump dump = DumpUI(scene, &measure);
    EXPECT_EQ(dump.width, 540);
    EXPECT_EQ(dump.height, 960);
    EXPECT_EQ(dump.safeArea, (Rect{0, 0, 540, 960}));
    std::vector<std::string> paths;
    for (const auto& e : dump.elements) {
        paths.push_back(e.path);
    }
    EXPECT_EQ(paths, (std::vector<std::string>{
                         "canvas/Window/Half", "canvas/Window", "canvas/Glass", "canvas/Menu/Icon",
                         "canvas/Menu/Long", "canvas/Menu/Title", "canvas/Menu"}));
    const DumpedElement& title = *dump.Find("Title");
    // The top edge at 1900 is 20 units below the canvas top of 1920, which is 10 pixels at half
    // scale.
    EXPECT_EQ(title.rect, (Rect{10, 10, 150, 40}))
        << "canvas (20, 1820)-(320, 1900) is window (10, 160) from the top, half size";
    EXPECT_EQ(title.text, "Shops & more");
    EXPECT_TRUE(title.isLabel);
    EXPECT_EQ(title.fit, TextFit::Fits);
    // The measured text is 120 by 15 in a box of 150 by 40, so it starts at 10 + 30 / 2 = 25
    // across and 10 + 25 / 2 = 22.5 down.
    EXPECT_EQ(title.textRect, (Rect{25, 22.5f, 120, 15}))
        << "twelve characters, centred in the rectangle";
    EXPECT_FALSE(title.takesTaps);
    EXPECT_EQ(dump.Find("Menu/Long")->fit, TextFit::Overflows);

    const DumpedElement& iconDump = *dump.Find("Icon");
    EXPECT_TRUE(iconDump.takesTaps);
    EXPECT_EQ(iconDump.answeredBy, "canvas/Menu");
    EXPECT_EQ(iconDump.handler, menu.GetComponent<Button>());
    const DumpedElement& glassDump = *dump.Find("Glass");
    EXPECT_FALSE(glassDump.drawn);
    EXPECT_TRUE(glassDump.takesTaps);
    // Neither Glass nor its parent has a button, so the tap is taken and nothing answers it.
    EXPECT_TRUE(glassDump.answeredBy.empty());
    EXPECT_EQ(glassDump.rect, (Rect{0, 860, 540, 100}));

    const DumpedElement& half = *dump.Find("Half");
    EXPECT_EQ(half.rect, (Rect{350, 910, 150, 50}));
    // The window ends at canvas x 800, pixel 400, so 50 of the 150 pixels remain from 350 on.
    EXPECT_EQ(half.shown, (Rect{350, 910, 50, 50})) << "cut by its window's mask";
    // The point is the middle of the shown part, not of the whole rectangle, as a fraction of the
    // window: 350 + 25 = 375 across and 910 + 25 = 935 down.
    const Vector2 point = ScriptPoint(dump, half);
    EXPECT_FLOAT_EQ(point.x, 375.0f / 540.0f);
    EXPECT_FLOAT_EQ(point.y, 935.0f / 960.0f);

    // A path must be given from parent to child, so the reversed order finds nothing.
    EXPECT_EQ(dump.Find("Half/Window"), nullptr);
    EXPECT_EQ(dump.Find("alf"), nullptr) << "whole names only";
    // The children's paths contain "Menu" as well, but a match has to reach the end of the path.
    EXPECT_EQ(dump.FindAll("Menu").size(), 1u);
    EXPECT_EQ(DumpUI(scene).elements.front().fit, TextFit::Unmeasured);
}

}  // namespace
}  // namespace rue::engine
