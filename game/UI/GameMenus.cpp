/*
 * Builds the four windows of the main menu and connects each to its menu entry. BuildGameMenus
 * creates the windows first, keeps references to them in the result, and then passes each to
 * BindMenuEntry, which makes the entry swap the menu for the window. The reputation window is put
 * together here from ValueBlock pieces and driven by two components added to its root; the other
 * three come from their own builders. The pointers in the assets are dereferenced without a check,
 * so the caller must fill them in before building.
 */
#include "game/UI/GameMenus.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Label.h"
#include "engine/UI/RectTransform.h"
#include "game/UI/ProfitMultiplierDisplay.h"
#include "game/UI/ReputationUI.h"
#include "game/UI/SettingsPanel.h"
#include "game/UI/Widgets.h"

namespace rue {
namespace {

// The component's object must already have a RectTransform, since the result is dereferenced
// unchecked.
engine::RectTransform& RectOf(engine::Component& component) {
    return *component.GetGameObject().GetComponent<engine::RectTransform>();
}

// A caption and, under it, a large value label; gives the value label.
engine::Label& ValueBlock(engine::Transform& body, const std::string& name,
                          const std::string& caption, float y) {
    // The caption takes 70 units from y and the value the 120 below it, so a block is 190 high.
    // The block at -150 ends at -340, which leaves 40 before the next one at -380.
    engine::Label& title =
        widgets::Text(body, name + " Caption", caption, 44.0f, widgets::Palette::Text);
    RectOf(title).Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, y}, {860.0f, 70.0f});
    engine::Label& value = widgets::Text(body, name, "0", 96.0f, widgets::Palette::Title);
    value.SetBold(true);
    value.SetAutoSize(true, 40.0f);
    value.SetShadowColor({0.0f, 0.0f, 0.0f, 0.35f});
    RectOf(value).Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, y - 70.0f}, {860.0f, 120.0f});
    return value;
}

engine::GameObject& BuildReputationWindow(engine::Transform& parent, const OfferListAssets& assets,
                                          const std::function<void()>& afterStartOver) {
    const widgets::MenuWindow window =
        widgets::Window(parent, "ReputationMenu", "Reputation", {960.0f, 1610.0f});
    engine::Transform& body = *window.Body;
    engine::Label& current = ValueBlock(body, "CurrentReputation", "Reputation held", -150.0f);
    engine::Label& pending =
        ValueBlock(body, "PendingReputation", "Reputation if you start over", -380.0f);
    engine::Label& multiplier = ValueBlock(body, "ProfitMultiplier",
                                           "Profit multiplier, now and if you start over", -610.0f);

    engine::Label& description =
        widgets::Text(body, "Description", "", 42.0f, widgets::Palette::Text);
    description.SetWordWrap(true);
    RectOf(description).Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -850.0f}, {860.0f, 420.0f});

    engine::Button& claim =
        widgets::TextButton(body, "ClaimButton", "Start Over", widgets::Palette::Action, 54.0f);
    // Anchored to the bottom edge, unlike the blocks above, which hang from the top, so a change
    // of window height moves the button away from them or towards them.
    RectOf(claim).Place({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 60.0f}, {640.0f, 150.0f});

    // The components get the labels made above, so the labels have to exist first. ReputationUI
    // also receives the claim button itself, besides the click listener added below.
    auto& ui = window.Window->AddComponent<ReputationUI>(
        &current, &pending, &description, assets.Generators, *assets.Bonuses, *assets.Managers,
        *assets.Row.CurrencyData, *assets.Row.ReputationData, &claim);
    window.Window->AddComponent<ProfitMultiplierDisplay>(*assets.Row.ReputationData, &multiplier);
    const engine::Ref<ReputationUI> ref(ui);
    claim.OnClick().AddListener([ref] {
        if (ref) {
            ref->ResetGame();
        }
    });
    // Calling an empty std::function throws, so the optional hook is bound only when it is set. It
    // is added after the reset listener because it is meant to follow the reset.
    if (afterStartOver) {
        claim.OnClick().AddListener(afterStartOver);
    }
    return *window.Window;
}

}  // namespace

void BindMenuEntry(const engine::Ref<engine::Button>& entry,
                   const engine::Ref<engine::GameObject>& menu, engine::GameObject& window) {
    // A HUD without this entry is accepted: nothing is bound, and the window stays reachable
    // through the returned GameMenus.
    if (!entry) {
        return;
    }
    // The listener outlives this call, so it keeps references by value and checks each one at the
    // press; a missing menu does not stop the window from opening.
    const engine::Ref<engine::GameObject> target(window);
    entry->OnClick().AddListener([menu, target] {
        if (menu) {
            menu->SetActive(false);
        }
        if (target) {
            target->SetActive(true);
        }
    });
}

GameMenus BuildGameMenus(engine::Transform& parent, const HudObjects& hud,
                         const GameMenusAssets& assets) {
    const MenusContent& content = *assets.Content;
    GameMenus menus;
    engine::GameObject& upgrades =
        BuildUpgradesWindow(parent, assets.Offers, content.MaxShownBonuses);
    engine::GameObject& managers =
        BuildManagersWindow(parent, assets.Offers, content.MaxShownManagers);
    engine::GameObject& reputation =
        BuildReputationWindow(parent, assets.Offers, assets.AfterStartOver);
    engine::GameObject& settings = BuildSettingsPanel(parent, content, *assets.Mixer);
    menus.upgrades = &upgrades;
    menus.managers = &managers;
    menus.reputation = &reputation;
    menus.settings = &settings;
    BindMenuEntry(hud.upgradesButton, hud.mainMenu, upgrades);
    BindMenuEntry(hud.managersButton, hud.mainMenu, managers);
    BindMenuEntry(hud.reputationButton, hud.mainMenu, reputation);
    BindMenuEntry(hud.settingsButton, hud.mainMenu, settings);
    return menus;
}

}  // namespace rue
