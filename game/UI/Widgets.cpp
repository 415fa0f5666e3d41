/*
 * Builds the menus' interface elements in code as small trees of game objects. Element makes the
 * object in the parent's scene and gives it a RectTransform; the other builders start from it,
 * directly or through Filling, Panel and Text, and then add and configure components. Nothing is
 * kept between calls: the results are references or pointers to objects that live in the scene, so
 * they hold only as long as those objects do. Window, ScrollingList and HorizontalSlider also
 * connect the parts they make, so there the parts come before the component that uses them.
 */
#include "game/UI/Widgets.h"

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/RectMask.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/ScrollRect.h"
#include "engine/UI/Slider.h"
#include "engine/UI/VerticalLayoutGroup.h"
#include "game/UI/MenuCloser.h"

namespace rue::widgets {

engine::RectTransform& Element(engine::Transform& parent, const std::string& name) {
    engine::GameObject& object = parent.GetGameObject().GetScene().CreateGameObject(name, &parent);
    return object.AddComponent<engine::RectTransform>();
}

engine::RectTransform& Filling(engine::Transform& parent, const std::string& name, float margin) {
    engine::RectTransform& rect = Element(parent, name);
    rect.Stretch(margin, margin, margin, margin);
    return rect;
}

// The image keeps its default raycast setting. Callers whose panel is only decoration, such as
// Badge and the slider's fill, switch it off themselves.
engine::Image& Panel(engine::Transform& parent, const std::string& name, const engine::Color& color,
                     float cornerRadius) {
    engine::RectTransform& rect = Element(parent, name);
    auto& image = rect.GetGameObject().AddComponent<engine::Image>();
    image.SetColor(color);
    image.SetCornerRadius(cornerRadius);
    return image;
}

engine::Label& Text(engine::Transform& parent, const std::string& name, const std::string& text,
                    float fontSize, const engine::Color& color) {
    engine::RectTransform& rect = Element(parent, name);
    auto& label = rect.GetGameObject().AddComponent<engine::Label>(text);
    label.SetFontSize(fontSize);
    label.SetColor(color);
    // A label that took taps would catch those meant for what lies under it, such as the button
    // around a caption.
    label.SetRaycastTarget(false);
    return label;
}

engine::Button& TextButton(engine::Transform& parent, const std::string& name,
                           const std::string& caption, const engine::Color& color, float fontSize) {
    engine::Image& image = Panel(parent, name, color, 20.0f);
    engine::GameObject& object = image.GetGameObject();
    auto& button = object.AddComponent<engine::Button>();
    // Image and button share one object; the caption is a child of it.
    button.SetTargetGraphic(&image);
    if (!caption.empty()) {
        // CaptionOf finds the label by this exact name, so the two must change together.
        engine::Label& label = Text(object.GetTransform(), "Caption", caption, fontSize);
        label.SetBold(true);
        label.SetShadowColor({0.0f, 0.0f, 0.0f, 0.35f});
        label.GetGameObject().GetComponent<engine::RectTransform>()->Stretch(8, 4, 8, 4);
    }
    return button;
}

engine::Label* CaptionOf(const engine::Button& button) {
    // Looks at direct children only and stops at the first match. A button built with an empty
    // caption has no such child and gives nullptr.
    for (engine::Transform* child : button.GetGameObject().GetTransform().Children()) {
        if (child->GetGameObject().Name() == "Caption") {
            return child->GetGameObject().GetComponent<engine::Label>();
        }
    }
    return nullptr;
}

engine::GameObject& Badge(engine::Transform& owner, const std::string& name) {
    engine::Image& dot = Panel(owner, name, Palette::Badge, 22.0f);
    dot.SetRaycastTarget(false);
    // The dot's centre sits 10 units in from both edges of the corner. At 44 units wide it reaches
    // 32 units inwards and 12 past the edge, and the corner radius of 22, half its size, makes it
    // round.
    dot.GetGameObject().GetComponent<engine::RectTransform>()->Place(
        {1.0f, 1.0f}, {0.5f, 0.5f}, {-10.0f, -10.0f}, {44.0f, 44.0f});
    dot.GetGameObject().SetActive(false);
    return dot.GetGameObject();
}

MenuWindow Window(engine::Transform& parent, const std::string& name, const std::string& title,
                  const engine::Vector2& size) {
    engine::GameObject& window = Filling(parent, name).GetGameObject();
    // The backdrop is the panel's sibling, not its parent, so that a tap on
    // the panel never reaches the backdrop's closing.
    engine::GameObject& backdrop = Filling(window.GetTransform(), "Backdrop").GetGameObject();
    backdrop.AddComponent<engine::Image>().SetColor(Palette::Backdrop);

    engine::Image& panel = Panel(window.GetTransform(), "Panel", Palette::Panel, 36.0f);
    panel.GetGameObject().GetComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {0.0f, 0.0f},
                                                                       size);
    engine::Transform& body = panel.GetGameObject().GetTransform();

    engine::Label& heading = Text(body, "Title", title, 66.0f, Palette::Title);
    heading.SetBold(true);
    // Leaves 130 units free on each side of the centred title. The close button takes 24 + 96 =
    // 120 from the right edge, so 10 remain between them; a panel 900 wide gets a title of 640.
    heading.GetGameObject().GetComponent<engine::RectTransform>()->Place(
        {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -30.0f}, {size.x - 260.0f, 100.0f});

    engine::Button& close = TextButton(body, "CloseButton", "X", Palette::Close, 48.0f);
    close.GetGameObject().GetComponent<engine::RectTransform>()->Place(
        {1.0f, 1.0f}, {1.0f, 1.0f}, {-24.0f, -24.0f}, {96.0f, 96.0f});
    // The listener holds a Ref rather than a plain reference, so that it can test whether the
    // window still exists before hiding it.
    const engine::Ref<engine::GameObject> target(window);
    close.OnClick().AddListener([target] {
        if (target) {
            target->SetActive(false);
        }
    });
    // Needs the finished close button, since closing through the backdrop goes by way of it.
    backdrop.AddComponent<MenuCloser>(&close);
    window.SetActive(false);
    // The caller fills the body and shows the window with SetActive(true).
    return MenuWindow{&window, &body, &close};
}

engine::RectTransform& ScrollingList(engine::Transform& body, float top) {
    engine::RectTransform& viewport = Element(body, "Viewport");
    viewport.Stretch(30.0f, 30.0f, 30.0f, top);
    engine::GameObject& view = viewport.GetGameObject();
    // Transparent, but it takes the drags between and below the rows.
    view.AddComponent<engine::Image>().SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    view.AddComponent<engine::RectMask>();

    engine::RectTransform& content = Element(viewport.GetTransform(), "Content");
    // Anchored along the viewport's top edge with the pivot at its own top, so the content grows
    // downwards as rows are added. The zero size delta makes it as wide as the viewport, and the
    // layout group sets the height.
    content.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content.SetPivot({0.5f, 1.0f});
    content.SetSizeDelta({0.0f, 0.0f});
    auto& layout = content.GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    layout.SetSpacing(16.0f);
    layout.SetFitHeight(true);

    // The ScrollRect sits on the same object as the transparent image, which is what receives the
    // drags.
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.SetContent(&content);
    scroll.SetViewport(&viewport);
    return content;
}

engine::Slider& HorizontalSlider(engine::Transform& parent, const std::string& name, float minValue,
                                 float maxValue) {
    engine::RectTransform& root = Element(parent, name);
    engine::GameObject& object = root.GetGameObject();

    engine::Image& track = Panel(root.GetTransform(), "Track", Palette::Track, 14.0f);
    track.GetGameObject().GetComponent<engine::RectTransform>()->Stretch(0, 18, 0, 18);

    engine::Image& fill = Panel(root.GetTransform(), "Fill", Palette::Action, 14.0f);
    fill.SetRaycastTarget(false);
    auto* fillRect = fill.GetGameObject().GetComponent<engine::RectTransform>();
    fillRect->SetAnchors({0.0f, 0.0f}, {0.5f, 1.0f});
    fillRect->SetPivot({0.0f, 0.5f});
    // Takes 36 units off the full height, matching the track's 18 at top and bottom: in a slider
    // 60 units high both are 24.
    fillRect->SetSizeDelta({0.0f, -36.0f});
    fillRect->SetAnchoredPosition({0.0f, 0.0f});

    engine::Image& handle = Panel(root.GetTransform(), "Handle", Palette::Title, 30.0f);
    // Fill and handle let taps through, so the track underneath, the slider's target graphic,
    // receives them.
    handle.SetRaycastTarget(false);
    auto* handleRect = handle.GetGameObject().GetComponent<engine::RectTransform>();
    handleRect->SetAnchors({0.5f, 0.0f}, {0.5f, 1.0f});
    // As tall as the slider and 60 wide. With a corner radius of 30 it is a true circle only when
    // the slider is 60 units high.
    handleRect->SetSizeDelta({60.0f, 0.0f});

    auto& slider = object.AddComponent<engine::Slider>();
    slider.SetTargetGraphic(&track);
    slider.SetRange(minValue, maxValue);
    slider.SetFillRect(fillRect);
    slider.SetHandleRect(handleRect);
    return slider;
}

}  // namespace rue::widgets
