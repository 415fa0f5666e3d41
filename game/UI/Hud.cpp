/*
 * Builds the whole heads-up display once, in code, under a safe-area element: money and income
 * bars, bottom buttons, edge arrows, notices and the main menu. Small helpers each create one
 * piece and place it by anchor, pivot, offset and size. Components attached along the way receive
 * the labels and objects they drive, so the display runs itself after BuildHud returns. Pieces
 * that other code has to fill or wire up, such as the boost bar and the menu entries, are handed
 * back in HudObjects.
 */
#include "game/UI/Hud.h"

#include <string>

#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "game/Generators/GeneratorsManager.h"
#include "game/UI/BuyOptionSelector.h"
#include "game/UI/ClockBackNotice.h"
#include "game/UI/CurrencyDisplay.h"
#include "game/UI/GeneratorUI.h"
#include "game/UI/IncomeDisplay.h"
#include "game/UI/Layout.h"
#include "game/UI/MenuIndicators.h"
#include "game/UI/OffScreenIndicators.h"
#include "game/UI/Pulse.h"
#include "game/UI/UISafeArea.h"
#include "game/UI/Widgets.h"

namespace rue {
namespace {

using engine::Color;
using layout::RectOf;

constexpr Color kGold{0.98f, 0.78f, 0.22f, 1.0f};
constexpr Color kGoldDark{0.80f, 0.55f, 0.10f, 1.0f};
constexpr Color kBar{0.10f, 0.10f, 0.16f, 0.62f};
constexpr Color kCream{1.0f, 0.95f, 0.82f, 1.0f};

// The money at the top: a coin, the amount, and its unit name under it.
void BuildMoney(engine::Transform& root, const Currency& currency) {
    engine::Image& bar = widgets::Panel(root, "Money", kBar, 48.0f);
    RectOf(bar).Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -16.0f}, {760.0f, 170.0f});
    // Switched off on each decorative piece here, so that the money display does not catch taps or
    // drags meant for what lies behind it.
    bar.SetRaycastTarget(false);
    engine::Transform& b = bar.GetGameObject().GetTransform();
    engine::Image& coin = widgets::Panel(b, "Coin", kGoldDark, 70.0f);
    RectOf(coin).Place({0.0f, 0.5f}, {0.0f, 0.5f}, {26.0f, 0.0f}, {124.0f, 124.0f});
    coin.SetRaycastTarget(false);
    engine::Image& face =
        widgets::Panel(coin.GetGameObject().GetTransform(), "Coin Face", kGold, 58.0f);
    RectOf(face).Stretch(12, 12, 12, 12);
    face.SetRaycastTarget(false);
    engine::Image& shine = widgets::Panel(face.GetGameObject().GetTransform(), "Coin Shine",
                                          Color{1, 1, 1, 0.35f}, 20.0f);
    RectOf(shine).Place({0.3f, 0.7f}, {0.5f, 0.5f}, {0, 0}, {40.0f, 40.0f});
    shine.SetRaycastTarget(false);

    engine::Label& real = widgets::Text(b, "Money Amount", "", 84.0f, Color{1, 1, 1, 1});
    real.SetBold(true);
    real.SetAutoSize(true, 40.0f);
    real.SetShadowColor(Color{0, 0, 0, 0.45f});
    real.SetAlignment(engine::Label::HorizontalAlign::Left, engine::Label::VerticalAlign::Bottom);
    // The insets run left, bottom, right, top. In the 170-high bar the amount spans 66 to 162 and
    // the unit below spans 12 to 62, so the two never overlap. The left inset of 176 clears the
    // coin, which ends at 26 + 124 = 150. Change the bar's height or the coin's size and these
    // numbers must follow.
    RectOf(real).Stretch(176, 66, 30, 8);
    engine::Label& unit = widgets::Text(b, "Money Unit", "", 42.0f, kCream);
    unit.SetAutoSize(true, 24.0f);
    unit.SetAlignment(engine::Label::HorizontalAlign::Left, engine::Label::VerticalAlign::Top);
    RectOf(unit).Stretch(180, 12, 30, 108);
    bar.GetGameObject().AddComponent<CurrencyDisplay>(currency, &real, &unit);
}

// The street's income per second, in a narrower bar under the money's left
// part: the shop panel under the money has its milestones button at its top
// right, which the bar must leave free.
void BuildIncome(engine::Transform& root, const GeneratorsManager& generators) {
    engine::Image& bar = widgets::Panel(root, "Income", kBar, 30.0f);
    // The money bar ends 16 + 170 = 186 below the top, so -194 leaves a gap of 8. Centred at -110
    // and 540 wide, this bar runs from -380 to 160: its left edge lines up with the money bar's,
    // and the last 220 units on the right stay free for the milestones button.
    RectOf(bar).Place({0.5f, 1.0f}, {0.5f, 1.0f}, {-110.0f, -194.0f}, {540.0f, 74.0f});
    bar.SetRaycastTarget(false);
    engine::Label& text =
        widgets::Text(bar.GetGameObject().GetTransform(), "Income Amount", "", 44.0f, kCream);
    text.SetAutoSize(true, 24.0f);
    text.SetShadowColor(Color{0, 0, 0, 0.45f});
    RectOf(text).Stretch(20, 4, 20, 4);
    bar.GetGameObject().AddComponent<IncomeDisplay>(generators, &text);
}

// An arrow at a screen edge; hidden until a waiting shop lies that way. A
// tappable one is a button; one that only points lets drags across it pan
// the street.
engine::GameObject& EdgeArrow(engine::Transform& root, const std::string& name, bool left,
                              bool tappable) {
    engine::Image& arrow = widgets::Panel(root, name, widgets::Palette::Action, 40.0f);
    // Anchor and pivot share the same x, so the arrow hangs inward from its own edge with an
    // 18-unit margin on either side. The 0.55 anchor sets its centre a little above mid-height.
    RectOf(arrow).Place({left ? 0.0f : 1.0f, 0.55f}, {left ? 0.0f : 1.0f, 0.5f},
                        {left ? 18.0f : -18.0f, 0.0f}, {120.0f, 170.0f});
    arrow.SetRaycastTarget(tappable);
    if (tappable) {
        // The button exists only on a tappable arrow; BuildHud relies on this when it fetches the
        // component to add its listeners.
        arrow.GetGameObject().AddComponent<engine::Button>().SetTargetGraphic(&arrow);
    }
    engine::Label& glyph =
        widgets::Text(arrow.GetGameObject().GetTransform(), "Glyph", left ? "◀" : "▶", 80.0f);
    glyph.SetShadowColor(Color{0, 0, 0, 0.35f});
    RectOf(glyph).Stretch();
    arrow.GetGameObject().AddComponent<Pulse>(Pulse::Kind::Nudge, 0.9f, left ? -10.0f : 10.0f);
    arrow.GetGameObject().SetActive(false);
    return arrow.GetGameObject();
}

// A line over the bottom buttons, shown while the device's clock is behind
// the shops; under every menu, which covers it.
void BuildClockBackNotice(engine::Transform& root, GeneratorsManager& generators) {
    engine::Image& bar = widgets::Panel(root, "Clock Notice", kBar, 30.0f);
    // The bottom buttons reach up to 30 + 160 = 190, so an offset of 215 keeps the notice 25 units
    // clear of them.
    RectOf(bar).Place({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 215.0f}, {1000.0f, 110.0f});
    bar.SetRaycastTarget(false);
    engine::Label& text =
        widgets::Text(bar.GetGameObject().GetTransform(), "Text", "", 38.0f, kCream);
    text.SetWordWrap(true);
    text.SetAutoSize(true, 24.0f);
    RectOf(text).Stretch(24, 8, 24, 8);
    bar.GetGameObject().SetActive(false);
    // The component sits on an element of its own, not on the bar it is given, because the bar
    // starts inactive and the component has to work while the bar is hidden.
    engine::RectTransform& holder = widgets::Element(root, "Clock Back Notice");
    holder.GetGameObject().AddComponent<ClockBackNotice>(&generators, &bar.GetGameObject(), &text);
}

// The profit boost's time left, at the bottom between the menu button and
// the buy-quantity selector; hidden while no boost runs. Under every menu,
// which covers it.
void BuildBoostBar(engine::Transform& root, HudObjects& hud) {
    engine::Image& bar = widgets::Panel(root, "Boost Bar", kGoldDark, 40.0f);
    // The menu button takes 30 + 190 = 220 units on the left and the selector 30 + 330 = 360 on
    // the right, so the middle of the free space lies at (220 - 360) / 2 = -70 from the centre.
    // Resizing either button moves that middle.
    RectOf(bar).Place({0.5f, 0.0f}, {0.5f, 0.0f}, {-70.0f, 36.0f}, {440.0f, 128.0f});
    bar.SetRaycastTarget(false);
    engine::Label& text =
        widgets::Text(bar.GetGameObject().GetTransform(), "Boost Time Left", "", 44.0f, kCream);
    text.SetBold(true);
    text.SetAutoSize(true, 24.0f);
    text.SetShadowColor(Color{0, 0, 0, 0.45f});
    RectOf(text).Stretch(18, 6, 18, 6);
    bar.GetGameObject().SetActive(false);
    // No component is attached to drive this bar; the caller gets the bar and its label through
    // hud and decides when it shows and what it says.
    hud.boostBar = &bar.GetGameObject();
    hud.boostTimeLeft = &text;
}

engine::Button& MenuEntry(engine::Transform& body, const std::string& caption, float y,
                          const Color& color) {
    engine::Button& button = widgets::TextButton(body, caption + " Button", caption, color, 52.0f);
    // y is the offset of the entry's top edge from the top of the body, so it is negative. Entries
    // are 150 high and BuildHud steps them by 190, which leaves 40 between neighbours.
    RectOf(button).Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, y}, {680.0f, 150.0f});
    return button;
}

}  // namespace

// The currency, buyable bonuses, buyable managers and reputation in assets must be set, as they
// are dereferenced here. The generators may be null, which leaves out the income bar and the clock
// notice, and an empty glideCamera gives arrows that only point.
HudObjects BuildHud(engine::Transform& canvas, const HudAssets& assets,
                    std::vector<engine::Ref<GeneratorUI>> panels) {
    HudObjects hud;
    engine::RectTransform& safe = widgets::Filling(canvas, "Safe Area");
    safe.GetGameObject().AddComponent<UISafeArea>(&safe);
    engine::Transform& root = safe.GetTransform();
    hud.root = &safe.GetGameObject();

    BuildMoney(root, *assets.currency);
    if (assets.generators != nullptr) {
        BuildIncome(root, *assets.generators);
    }

    engine::Button& menu =
        widgets::TextButton(root, "Menu Button", "☰", widgets::Palette::Neutral, 84.0f);
    RectOf(menu).Place({0.0f, 0.0f}, {0.0f, 0.0f}, {30.0f, 30.0f}, {190.0f, 160.0f});
    engine::GameObject& menuBadge =
        widgets::Badge(menu.GetGameObject().GetTransform(), "Menu Badge");
    hud.menuButton = &menu.GetGameObject();

    engine::Button& selector =
        widgets::TextButton(root, "Buy Option", "Buy x1", widgets::Palette::Action, 56.0f);
    RectOf(selector).Place({1.0f, 0.0f}, {1.0f, 0.0f}, {-30.0f, 30.0f}, {330.0f, 160.0f});
    auto& chooser =
        selector.GetGameObject().AddComponent<BuyOptionSelector>(widgets::CaptionOf(selector));
    // The listener holds a Ref and tests it at each press, so a press after the selector is gone
    // does nothing. The arrow and menu listeners below follow the same pattern.
    const engine::Ref<BuyOptionSelector> chooserRef(chooser);
    selector.OnClick().AddListener([chooserRef] {
        if (chooserRef) {
            chooserRef->ChangeBuyOption();
        }
    });
    hud.buyOption = &selector.GetGameObject();

    const bool tappable = static_cast<bool>(assets.glideCamera);
    engine::GameObject& left = EdgeArrow(root, "Left Arrow", true, tappable);
    engine::GameObject& right = EdgeArrow(root, "Right Arrow", false, tappable);
    // Both arrows start hidden; this component receives them together with the shop panels and the
    // camera glide, and it takes over the panel list, so panels is empty afterwards.
    auto& arrows = safe.GetGameObject().AddComponent<OffScreenIndicators>(
        &left, &right, std::move(panels), assets.glideCamera);
    const engine::Ref<OffScreenIndicators> arrowsRef(arrows);
    if (tappable) {
        left.GetComponent<engine::Button>()->OnClick().AddListener([arrowsRef] {
            if (arrowsRef) {
                arrowsRef->ClickOnLeft();
            }
        });
        right.GetComponent<engine::Button>()->OnClick().AddListener([arrowsRef] {
            if (arrowsRef) {
                arrowsRef->ClickOnRight();
            }
        });
    }
    if (assets.generators != nullptr) {
        BuildClockBackNotice(root, *assets.generators);
    }

    // The main menu and the badges of its entries.
    BuildBoostBar(root, hud);

    // Built after the bars, buttons and arrows because it has to cover them; anything added to
    // root later would need checking against that order.
    widgets::MenuWindow window =
        widgets::Window(root, "Main Menu", "Menu", engine::Vector2{860.0f, 1420.0f});
    hud.mainMenu = window.Window;
    engine::Button& upgrades =
        MenuEntry(*window.Body, "Upgrades", -180.0f, widgets::Palette::Action);
    engine::Button& managers =
        MenuEntry(*window.Body, "Managers", -370.0f, widgets::Palette::Action);
    engine::Button& reputation =
        MenuEntry(*window.Body, "Reputation", -560.0f, widgets::Palette::Accept);
    engine::Button& statistics =
        MenuEntry(*window.Body, "Statistics", -750.0f, widgets::Palette::Neutral);
    engine::Button& settings =
        MenuEntry(*window.Body, "Settings", -940.0f, widgets::Palette::Neutral);
    hud.upgradesButton = &upgrades;
    hud.managersButton = &managers;
    hud.reputationButton = &reputation;
    hud.settingsButton = &settings;
    hud.statisticsButton = &statistics;
    // The profit boost's row.
    engine::Button& boost =
        widgets::TextButton(*window.Body, "Boost Button", assets.boostCaption, kGoldDark, 52.0f);
    // Continues the 190 step of the entries above, from -940 to -1130. The row ends at -1280, the
    // status line starts 8 below it at -1288 and ends at -1368, inside the window's height of
    // 1420. A further row would need a taller window.
    RectOf(boost).Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -1130.0f}, {680.0f, 150.0f});
    engine::Label& status =
        widgets::Text(*window.Body, "Boost Status", "", 38.0f, widgets::Palette::Text);
    status.SetAutoSize(true, 24.0f);
    RectOf(status).Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -1288.0f}, {760.0f, 80.0f});
    hud.boostButton = &boost;
    hud.boostStatus = &status;
    // Each badge is a child of the button it marks, so the buttons must exist first. The menu
    // button's badge can show while the window is closed; the other three sit on entries inside
    // it. Statistics and Settings have none.
    MenuIndicators::Badges badges;
    badges.menuIndicator = &menuBadge;
    badges.bonusIndicator =
        &widgets::Badge(upgrades.GetGameObject().GetTransform(), "Upgrades Badge");
    badges.managerIndicator =
        &widgets::Badge(managers.GetGameObject().GetTransform(), "Managers Badge");
    badges.reputationIndicator =
        &widgets::Badge(reputation.GetGameObject().GetTransform(), "Reputation Badge");
    // Attached to the safe area and not to the window, so that the menu button's badge does not
    // depend on the window being open.
    safe.GetGameObject().AddComponent<MenuIndicators>(*assets.currency, *assets.buyableBonuses,
                                                      *assets.buyableManagers, *assets.reputation,
                                                      badges);
    const engine::Ref<engine::GameObject> mainMenu(window.Window);
    menu.OnClick().AddListener([mainMenu] {
        if (mainMenu) {
            mainMenu->SetActive(true);
        }
    });
    return hud;
}

}  // namespace rue
