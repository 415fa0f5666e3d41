/*
 * Builds the upgrades and managers menu windows and the row templates their lists use. A template
 * puts the row's widgets together, adds the component that runs the offer, and then joins the
 * button's press to that component's Buy. The window builders hand the templates to a spawner
 * component on the window, along with the element that holds the list. The templates keep the
 * asset pointers and dereference them when a row is made, so the assets they use must be set and
 * still alive by then.
 */
#include "game/UI/OfferLists.h"

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/RectTransform.h"
#include "game/UI/BuyAllBonuses.h"
#include "game/UI/BuyableBonusUI.h"
#include "game/UI/BuyableManagerUI.h"
#include "game/UI/SpawnBuyableBonuses.h"
#include "game/UI/SpawnBuyableManagers.h"
#include "game/UI/Widgets.h"

namespace rue {
namespace {

// The offsets and heights in BuildOfferRow are chosen within this height, so change them together.
// The buy-all row sets a height of its own.
constexpr float kRowHeight = 180.0f;
// The description and the price, from the icon to a little short of the buy
// button (rows are 920 wide; the button takes the last 240).
constexpr float kTextWidth = 480.0f;
constexpr engine::Vector2 kWindowSize{980.0f, 1500.0f};

// The element must already have a RectTransform, because the result of GetComponent is
// dereferenced unchecked. Used here on labels and buttons that the widgets helpers have just made.
engine::RectTransform& RectOf(engine::Component& component) {
    return *component.GetGameObject().GetComponent<engine::RectTransform>();
}

// A row element as the list's layout wants it: full width, fixed height.
engine::RectTransform& RowRect(engine::GameObject& row) {
    auto& rect = row.AddComponent<engine::RectTransform>();
    // Both anchors lie on the parent's top edge and span its width, so a size delta of 0 in x
    // means exactly as wide as the parent, while y is the height itself.
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({0.0f, kRowHeight});
    return rect;
}

// The look of an offer row: icon, description over price, buy button.
OfferRowWidgets BuildOfferRow(engine::GameObject& row) {
    RowRect(row);
    row.AddComponent<engine::Image>().SetColor(widgets::Palette::Card);
    row.GetComponent<engine::Image>()->SetCornerRadius(22.0f);
    engine::Transform& t = row.GetTransform();

    engine::RectTransform& iconRect = widgets::Element(t, "Icon");
    // Starts 20 in and is 140 wide, so it ends at 160 and leaves 20 before the texts at 180.
    iconRect.Place({0.0f, 0.5f}, {0.0f, 0.5f}, {20.0f, 0.0f}, {140.0f, 140.0f});
    auto& icon = iconRect.GetGameObject().AddComponent<engine::Image>();
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);

    // The texts carry their own colours; black is what untagged text gets.
    engine::Label& description =
        widgets::Text(t, "Description", "", 40.0f, {0.0f, 0.0f, 0.0f, 1.0f});
    description.SetAlignment(engine::Label::HorizontalAlign::Left,
                             engine::Label::VerticalAlign::Middle);
    // Shop names vary in length: a long one goes on two lines.
    description.SetBestFit(24.0f);
    // Hung from the row's top left corner, while the price hangs from the bottom left. The text
    // runs from 180 to 660 and the button starts at 920 - 20 - 220 = 680, so 20 stay free between
    // them.
    RectOf(description).Place({0.0f, 1.0f}, {0.0f, 1.0f}, {180.0f, -14.0f}, {kTextWidth, 90.0f});

    engine::Label& price = widgets::Text(t, "Price", "", 38.0f, {0.0f, 0.0f, 0.0f, 1.0f});
    price.SetAlignment(engine::Label::HorizontalAlign::Left, engine::Label::VerticalAlign::Middle);
    price.SetBold(true);
    price.SetBestFit(24.0f);
    RectOf(price).Place({0.0f, 0.0f}, {0.0f, 0.0f}, {180.0f, 14.0f}, {kTextWidth, 70.0f});

    engine::Button& buy = widgets::TextButton(t, "BuyButton", "Buy", widgets::Palette::Accept);
    RectOf(buy).Place({1.0f, 0.5f}, {1.0f, 0.5f}, {-20.0f, 0.0f}, {220.0f, 120.0f});
    return OfferRowWidgets{&description, &price, &icon, &buy};
}

// A window with a scrolling list; gives the list's content element.
engine::RectTransform& BuildListWindow(engine::Transform& parent, const std::string& name,
                                       const std::string& title, engine::GameObject*& window) {
    const widgets::MenuWindow built = widgets::Window(parent, name, title, kWindowSize);
    // Handed out through the parameter because callers need two things: the window, to add the
    // spawner to, and the list's content, which is the return value.
    window = built.Window;
    return widgets::ScrollingList(*built.Body, 160.0f);
}

}  // namespace

engine::Prefab BonusRowPrefab(const OfferListAssets& assets) {
    // Captures a copy of the assets, since the template runs later, when the reference given here
    // may no longer be valid.
    return {"UpgradeRow", [assets](engine::GameObject& row) {
                const OfferRowWidgets widgets = BuildOfferRow(row);
                auto& ui = row.AddComponent<BuyableBonusUI>(*assets.Bonuses, assets.Row, widgets);
                // The listener holds a Ref, so a press that comes after the component is gone
                // tests false and does nothing, where a plain reference would dangle.
                const engine::Ref<BuyableBonusUI> ref(ui);
                widgets.BuyButton->OnClick().AddListener([ref] {
                    if (ref) {
                        ref->Buy();
                    }
                });
            }};
}

// Built like the upgrade row, but only Managers is dereferenced, so this template does not need
// Bonuses to be set.
engine::Prefab ManagerRowPrefab(const OfferListAssets& assets) {
    return {"ManagerRow", [assets](engine::GameObject& row) {
                const OfferRowWidgets widgets = BuildOfferRow(row);
                auto& ui =
                    row.AddComponent<BuyableManagerUI>(*assets.Managers, assets.Row, widgets);
                const engine::Ref<BuyableManagerUI> ref(ui);
                widgets.BuyButton->OnClick().AddListener([ref] {
                    if (ref) {
                        ref->Buy();
                    }
                });
            }};
}

engine::Prefab BuyAllRowPrefab(const OfferListAssets& assets) {
    return {"BuyAllRow", [assets](engine::GameObject& row) {
                // Replaces the height RowRect has just set with 130; the 0 in x keeps the full
                // width.
                RowRect(row).SetSizeDelta({0.0f, 130.0f});
                engine::Button& button = widgets::TextButton(
                    row.GetTransform(), "BuyButton", "Buy All", widgets::Palette::Action, 50.0f);
                // Insets of 160 at the sides and 10 above and below: in a row 920 wide the button
                // comes out 600 by 110.
                RectOf(button).Stretch(160.0f, 10.0f, 160.0f, 10.0f);
                // The currency and the reputation are dereferenced right here, so both must be set
                // before a row is made; the offer rows pass Row on whole instead.
                auto& ui = row.AddComponent<BuyAllBonuses>(
                    *assets.Bonuses, *assets.Row.CurrencyData, *assets.Row.ReputationData, &button,
                    assets.Row.PurchaseClip);
                const engine::Ref<BuyAllBonuses> ref(ui);
                button.OnClick().AddListener([ref] {
                    if (ref) {
                        ref->Buy();
                    }
                });
            }};
}

engine::GameObject& BuildUpgradesWindow(engine::Transform& parent, const OfferListAssets& assets,
                                        int maxShown) {
    engine::GameObject* window = nullptr;
    // BuildListWindow sets window, so this call has to come before the dereferences below.
    engine::RectTransform& content = BuildListWindow(parent, "UpgradesMenu", "Upgrades", window);
    window->AddComponent<SpawnBuyableBonuses>(*assets.Bonuses, BonusRowPrefab(assets),
                                              BuyAllRowPrefab(assets), &content, assets.Generators,
                                              maxShown);
    return *window;
}

engine::GameObject& BuildManagersWindow(engine::Transform& parent, const OfferListAssets& assets,
                                        int maxShown) {
    engine::GameObject* window = nullptr;
    engine::RectTransform& content = BuildListWindow(parent, "ManagersMenu", "Managers", window);
    // The managers' spawner is given no buy-all template, unlike the one for upgrades.
    window->AddComponent<SpawnBuyableManagers>(*assets.Managers, ManagerRowPrefab(assets), &content,
                                               assets.Generators, maxShown);
    return *window;
}

}  // namespace rue
