/*
 * Builds one shop's panel in code: a world-space canvas root with two views laid over each other,
 * one for the first purchase and one for the running shop. Each builder creates its widgets at
 * fixed places on a 600 x 330 card, then adds a component to the view and hands it pointers to the
 * widgets it works with. The root's GeneratorUI is added last, because it takes both views and the
 * canvas group. Presses are connected once the component that answers them exists, which is why
 * the production bar is passed out of the running view's builder and bound at the end.
 */
#include "game/UI/ShopPanel.h"

#include <string>

#include "engine/Render/ColorUtil.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/Slider.h"
#include "game/DataAssets/GeneratorIcons.h"
#include "game/Generators/Generator.h"
#include "game/Generators/GeneratorNames.h"
#include "game/UI/GeneratorBuyButton.h"
#include "game/UI/GeneratorFirstBuyButton.h"
#include "game/UI/GeneratorRunningUI.h"
#include "game/UI/GeneratorUI.h"
#include "game/UI/Layout.h"
#include "game/UI/Pulse.h"
#include "game/UI/Widgets.h"

namespace rue {
namespace {

using engine::Color;
using layout::Put;
using layout::RectOf;

// Panel size in canvas units; the positions and sizes in both views are chosen for it, so a change
// here means going through them as well.
constexpr float kWidth = 600.0f;
constexpr float kHeight = 330.0f;
constexpr Color kCard{0.99f, 0.96f, 0.90f, 1.0f};
constexpr Color kInk{0.29f, 0.20f, 0.15f, 1.0f};
constexpr Color kTrack{0.27f, 0.23f, 0.21f, 1.0f};
constexpr Color kFill{0.97f, 0.66f, 0.16f, 1.0f};
constexpr Color kFast{1.0f, 0.84f, 0.30f, 1.0f};
constexpr Color kBuy{0.30f, 0.69f, 0.31f, 1.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kTextShadow{0.0f, 0.0f, 0.0f, 0.4f};

// Calls `call` on a press of `button` for as long as `owner` exists.
template <typename F>
void Bind(engine::Button& button, engine::Ref<engine::Component> owner, F call) {
    // The callbacks given to Bind capture a plain pointer to their component. The Ref is what
    // guards that pointer: once the owner is gone the callback is no longer run.
    button.OnClick().AddListener([owner, call] {
        if (owner) {
            call();
        }
    });
}

// Makes a label with no text yet, bold unless told otherwise.
engine::Label& Caption(engine::Transform& parent, const std::string& name, float size,
                       const Color& color, bool bold = true) {
    engine::Label& label = widgets::Text(parent, name, "", size, color);
    label.SetBold(bold);
    return label;
}

// The card each view sits on: a soft shadow, the cream card and a header
// band in the shop's colour.
void Card(engine::Transform& view, const Color& accent, float headerHeight) {
    // Shadow and card have the same size, and the shadow is moved by 8 and 12, so just a strip at
    // the right and the bottom shows. The card is 8 narrower and 12 lower than the panel to leave
    // room for that strip.
    engine::Image& shadow = widgets::Panel(view, "Shadow", Color{0, 0, 0, 0.25f}, 34.0f);
    Put(shadow, 8, 12, kWidth - 8, kHeight - 12);
    // Decoration is taken out of raycasts here and below, so that it does not catch presses meant
    // for the buttons.
    shadow.SetRaycastTarget(false);
    engine::Image& card = widgets::Panel(view, "Card", kCard, 30.0f);
    Put(card, 0, 0, kWidth - 8, kHeight - 12);
    card.SetRaycastTarget(false);
    engine::Image& header = widgets::Panel(view, "Header", accent, 30.0f);
    Put(header, 0, 0, kWidth - 8, headerHeight);
    header.SetRaycastTarget(false);
    // Squares off the lower corners of the header, which is rounded by 30 on all sides. For a
    // header 86 high this strip covers 56 to 86, exactly the rounded part, and the band meets the
    // card in a straight edge.
    engine::Image& base = widgets::Panel(view, "Header Base", accent, 0.0f);
    Put(base, 0, headerHeight - 30.0f, kWidth - 8, 30.0f);
    base.SetRaycastTarget(false);
}

// The shop's icon on a white disc.
engine::Image& IconDisc(engine::Transform& parent, const GeneratorIcons& icons, GeneratorType type,
                        float x, float y, float size) {
    // A corner radius of half the side turns the square into a circle: 60 for a size of 120.
    engine::Image& disc = widgets::Panel(parent, "Icon Disc", kWhite, size * 0.5f);
    Put(disc, x, y, size, size);
    disc.SetRaycastTarget(false);
    engine::Image& icon = widgets::Panel(parent, "Icon", kWhite, 0.0f);
    // The icon is inset by 6% on each side (0.06 + 0.88 + 0.06 = 1): at size 120 it starts 7.2 in
    // and is 105.6 wide.
    Put(icon, x + size * 0.06f, y + size * 0.06f, size * 0.88f, size * 0.88f);
    icon.SetSprite(icons.GetIconFor(type));
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);
    return icon;
}

GeneratorFirstBuyButton& BuildFirstBuyView(engine::Transform& root, const GeneratorIcons& icons,
                                           GeneratorType type, const ShopPanelSettings& settings) {
    engine::RectTransform& view = widgets::Filling(root, "First Buy");
    engine::Transform& v = view.GetTransform();
    Card(v, settings.accent, 86.0f);
    IconDisc(v, icons, type, 26, 30, 120);
    engine::Label& title = Caption(v, "Unlock Title", 44, kWhite);
    title.SetAlignment(engine::Label::HorizontalAlign::Left, engine::Label::VerticalAlign::Middle);
    // "Unlock Striped Shirts Shop" takes two lines where "Unlock Bakery" takes one.
    title.SetBestFit(24);
    title.SetShadowColor(kTextShadow);
    Put(title, 168, 10, 410, 66);

    // The button's own caption stays empty; the price is a separate label inside it, so the
    // component can be given that label directly.
    engine::Button& buy = widgets::TextButton(v, "Unlock Button", "", kBuy);
    Put(buy, 168, 118, 410, 170);
    engine::Label& price = Caption(buy.GetGameObject().GetTransform(), "Unlock Price", 64, kWhite);
    price.SetShadowColor(kTextShadow);
    price.SetAutoSize(true, 24);
    RectOf(price).Stretch(16, 10, 16, 10);

    // The component sits on the view's object, not on the button, so switching that object off
    // hides the whole view.
    auto& component = view.GetGameObject().AddComponent<GeneratorFirstBuyButton>(
        &buy, &title, &price, settings.buyClip);
    GeneratorFirstBuyButton* self = &component;
    Bind(buy, self, [self] { self->ClickOnBuyFirst(); });
    return component;
}

// Collects the widgets in `w` while building and moves them into the component at the end.
// `barOut` is set to the production bar's button, whose press belongs to the GeneratorUI that the
// caller has yet to create.
GeneratorRunningUI& BuildRunningView(engine::Transform& root, const GeneratorIcons& icons,
                                     GeneratorType type, const ShopPanelSettings& settings,
                                     engine::Button*& barOut) {
    engine::RectTransform& view = widgets::Filling(root, "Running");
    engine::Transform& v = view.GetTransform();
    Card(v, settings.accent, 80.0f);
    GeneratorRunningUI::Widgets w;

    w.icon = &IconDisc(v, icons, type, 20, 16, 120);
    engine::Image& pill = widgets::Panel(v, "Count Pill", kTrack, 24.0f);
    Put(pill, 26, 150, 108, 50);
    pill.SetRaycastTarget(false);
    engine::Label& count = Caption(pill.GetGameObject().GetTransform(), "Count", 34, kWhite);
    RectOf(count).Stretch(4, 2, 4, 2);
    w.count = &count;

    engine::Label& title = Caption(v, "Title", 40, kWhite);
    title.SetAlignment(engine::Label::HorizontalAlign::Left, engine::Label::VerticalAlign::Middle);
    title.SetBestFit(22);
    title.SetShadowColor(kTextShadow);
    Put(title, 158, 10, 286, 60);
    w.title = &title;

    // The milestone progress, which opens the shop's milestones list.
    const Color dark = engine::Lerp(settings.accent, Color{0, 0, 0, 1}, 0.35f);
    engine::Button& milestones = widgets::TextButton(v, "Milestones Button", "", dark);
    Put(milestones, 452, 14, 128, 52);
    engine::Transform& m = milestones.GetGameObject().GetTransform();
    engine::Image& bonus = widgets::Panel(m, "Milestone Progress", kFill, 18.0f);
    // Progress is shown by how much of the image's width is filled, so its rect can stay stretched
    // over the button.
    bonus.SetType(engine::Image::Type::Filled);
    bonus.SetFillMethod(engine::Image::FillMethod::Horizontal);
    bonus.SetRaycastTarget(false);
    RectOf(bonus).Stretch(5, 5, 5, 5);
    w.bonusProgressBar = &bonus;
    engine::Label& next = Caption(m, "Next Milestone", 32, kWhite);
    next.SetShadowColor(kTextShadow);
    RectOf(next).Stretch(4, 2, 4, 2);
    w.nextBonus = &next;

    // The production bar: tapped to start a cycle.
    engine::Image& barBack = widgets::Panel(v, "Bar Button", Color{1, 1, 1, 0}, 0.0f);
    Put(barBack, 150, 92, 434, 86);
    // The bar's back image is fully transparent yet remains a raycast target: it is the surface
    // that takes the tap. The images laid over it have raycasts switched off so that they do not
    // cover it.
    auto& bar = barBack.GetGameObject().AddComponent<engine::Button>();
    engine::Transform& b = barBack.GetGameObject().GetTransform();
    // The negative inset makes the glow reach 7 beyond the bar on each side, 448 x 100 around a
    // bar of 434 x 86. The track added after it covers the middle, leaving a pulsing rim.
    engine::RectTransform& hint = widgets::Filling(b, "Tap Hint", -7.0f);
    engine::Image& glow = hint.GetGameObject().AddComponent<engine::Image>();
    glow.SetColor(Color{1.0f, 0.93f, 0.55f, 1.0f});
    glow.SetCornerRadius(30.0f);
    glow.SetRaycastTarget(false);
    hint.GetGameObject().AddComponent<engine::CanvasGroup>().SetBlocksRaycasts(false);
    hint.GetGameObject().AddComponent<Pulse>(Pulse::Kind::Fade, 1.0f);
    w.inactiveIndicator = &hint.GetGameObject();
    engine::Image& track = widgets::Panel(b, "Track", kTrack, 24.0f);
    RectOf(track).Stretch();
    track.SetRaycastTarget(false);
    // Inset by 6 like the fast bar below, so both fill the same 422 x 74 area inside the track and
    // one can stand in for the other.
    engine::RectTransform& sliderRect = widgets::Filling(b, "Progress", 6.0f);
    engine::Image& fill = widgets::Panel(sliderRect.GetTransform(), "Fill", kFill, 20.0f);
    fill.SetRaycastTarget(false);
    engine::RectTransform& fillRect = RectOf(fill);
    // Both anchors start at the left edge and span the full height. With a size delta of zero the
    // fill begins with no width, and the slider that is given this rect widens it from the left.
    fillRect.SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    fillRect.SetPivot({0.0f, 0.5f});
    fillRect.SetSizeDelta({0.0f, 0.0f});
    fillRect.SetAnchoredPosition({0.0f, 0.0f});
    auto& slider = sliderRect.GetGameObject().AddComponent<engine::Slider>();
    // The slider only displays progress; left interactable, it could be dragged by the player.
    slider.SetInteractable(false);
    slider.SetFillRect(&fillRect);
    w.progressBar = &slider;
    engine::Image& fast = widgets::Panel(b, "Fast Bar", kFast, 20.0f);
    RectOf(fast).Stretch(6, 6, 6, 6);
    fast.SetRaycastTarget(false);
    // Starts hidden; the component receives the object itself so that it can switch it on and off.
    fast.GetGameObject().SetActive(false);
    w.fastProgressBar = &fast.GetGameObject();
    engine::Label& revenue = Caption(b, "Revenue", 38, kWhite);
    revenue.SetShadowColor(Color{0, 0, 0, 0.55f});
    // White on the yellow of a fast shop's full bar reads only with a ring.
    revenue.SetOutline(Color{0.30f, 0.18f, 0.05f, 0.85f}, 2.5f);
    revenue.SetBestFit(20);
    RectOf(revenue).Stretch(14, 4, 14, 4);
    w.revenue = &revenue;

    engine::Label& remaining = Caption(v, "Remaining Time", 36, kInk);
    remaining.SetAlignment(engine::Label::HorizontalAlign::Center,
                           engine::Label::VerticalAlign::Middle);
    // Hours of a long cycle ("5h 44m 43s") take more room than seconds.
    remaining.SetBestFit(18);
    Put(remaining, 150, 196, 150, 60);
    w.remainingTime = &remaining;

    // The quantity buy button.
    engine::Button& buy = widgets::TextButton(v, "Buy Button", "", kBuy);
    Put(buy, 316, 190, 268, 120);
    engine::Transform& u = buy.GetGameObject().GetTransform();
    // The button is 268 wide: the count takes 8 to 100 and the price with its unit below takes 100
    // to 260, leaving 8 free at either side.
    engine::Label& buyCount = Caption(u, "Buy Count", 30, kWhite);
    buyCount.SetShadowColor(kTextShadow);
    Put(buyCount, 8, 8, 92, 104);
    engine::Label& real = Caption(u, "Price", 42, kWhite);
    real.SetShadowColor(kTextShadow);
    real.SetAutoSize(true, 20);
    Put(real, 100, 10, 160, 58);
    engine::Label& unit = Caption(u, "Price Unit", 26, kWhite, false);
    unit.SetAutoSize(true, 14);
    Put(unit, 100, 66, 160, 44);
    auto& buyButton =
        buy.GetGameObject().AddComponent<GeneratorBuyButton>(&buy, &buyCount, &real, &unit);
    w.buyButton = &buyButton;

    // `w` is moved from here and must not be read afterwards; anything the builder still needs is
    // held in its own references.
    auto& component = view.GetGameObject().AddComponent<GeneratorRunningUI>(icons, std::move(w));
    GeneratorRunningUI* self = &component;
    Bind(buy, self, [self] { self->ClickOnBuy(); });
    Bind(milestones, self, [self] { self->ShowUnlocks(); });
    barOut = &bar;
    return component;
}

}  // namespace

// The order matters: the views come before the GeneratorUI that takes them, and the bar is bound
// after it. The generator is kept by pointer in the call below, so it is expected to outlive the
// panel.
GeneratorUI& BuildShopPanel(engine::Scene& scene, engine::Transform* parent, Generator& generator,
                            const GeneratorIcons& icons, const ShopPanelSettings& settings) {
    const GeneratorType type = generator.Type();
    engine::GameObject& root =
        scene.CreateGameObject("Panel " + GeneratorNames::GetNameFor(type), parent);
    root.GetTransform().SetPosition(settings.position);
    root.GetTransform().SetRotation(settings.rotation);
    // Shrinks canvas units to world units: at 100 units per metre the 600 x 330 panel measures 6 x
    // 3.3 in the world. The setting must not be zero, as it is divided by.
    root.GetTransform().SetLocalScale(engine::Vector3(1.0f / settings.unitsPerMetre));
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({kWidth, kHeight});
    root.AddComponent<engine::Canvas>().SetMode(engine::Canvas::RenderMode::WorldSpace);
    auto& group = root.AddComponent<engine::CanvasGroup>();
    // The panel starts invisible and lets presses through; the group is handed to GeneratorUI,
    // which also gets the fade speed.
    group.SetAlpha(0.0f);
    group.SetBlocksRaycasts(false);

    GeneratorFirstBuyButton& first = BuildFirstBuyView(root.GetTransform(), icons, type, settings);
    // BuildRunningView sets this on its only path, so it can be dereferenced when the bar is
    // bound.
    engine::Button* bar = nullptr;
    GeneratorRunningUI& running = BuildRunningView(root.GetTransform(), icons, type, settings, bar);
    // Leaves one view active from the start, as the two fill the same area and would otherwise be
    // drawn over each other.
    first.GetGameObject().SetActive(false);

    auto& ui =
        root.AddComponent<GeneratorUI>(&generator, &first, &running, &group, settings.startClip,
                                       settings.angleLimit, settings.fadeSpeed);
    GeneratorUI* self = &ui;
    Bind(*bar, self, [self] { self->ClickOnBar(); });
    return ui;
}

}  // namespace rue
