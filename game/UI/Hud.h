#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Scene/Ref.h"

namespace rue::engine {
class Button;
class GameObject;
class Label;
class Transform;
}  // namespace rue::engine

namespace rue {

class BuyableBonuses;
class BuyableManagers;
class Currency;
class GeneratorUI;
class GeneratorsManager;
class Reputation;

// The head-up display's pieces that the rest of the interface reaches: the
// menu buttons (other screens bind their windows to them) and what the
// milestones list hides while it is open.
struct HudObjects {
    engine::Ref<engine::GameObject> root;        // the safe-area root
    engine::Ref<engine::GameObject> buyOption;   // the buy-option selector button
    engine::Ref<engine::GameObject> menuButton;  // the main menu button
    engine::Ref<engine::GameObject> mainMenu;    // the main menu window (hidden)
    engine::Ref<engine::Button> upgradesButton;  // in the main menu
    engine::Ref<engine::Button> managersButton;
    engine::Ref<engine::Button> reputationButton;
    engine::Ref<engine::Button> settingsButton;
    engine::Ref<engine::Button> statisticsButton;
    // The timed profit boost: the main menu's row that plays its video, the
    // line under it, and the bar with the time left (hidden while no boost
    // runs). ProfitBoostUI fills them.
    engine::Ref<engine::Button> boostButton;
    engine::Ref<engine::Label> boostStatus;
    engine::Ref<engine::GameObject> boostBar;
    engine::Ref<engine::Label> boostTimeLeft;
};

struct HudAssets {
    const Currency* currency = nullptr;
    const BuyableBonuses* buyableBonuses = nullptr;
    const BuyableManagers* buyableManagers = nullptr;
    const Reputation* reputation = nullptr;
    // The shops, for the income under the money and the line that says
    // when they resume after the clock went back; none: neither line.
    GeneratorsManager* generators = nullptr;
    // Glides the street's camera to a world x: a tap on an edge arrow goes
    // to the nearest waiting shop that way. Empty: the arrows only point.
    std::function<void(float x)> glideCamera;
    // The caption of the main menu's profit boost row (ProfitBoostUI::RowCaption).
    std::string boostCaption = "Profit boost";
};

// Builds the head-up display under the screen canvas `canvas`, fitted to the
// safe area: the money at the top with the income per second under it, the
// main menu button with its badge and the buy-option selector at the bottom,
// the two edge arrows pointing to waiting shops out of view, the line shown
// while the clock is behind the shops, the bar with the profit boost's time
// left, and the main menu window with its upgrades, managers, reputation,
// statistics and settings buttons and their badges, and the profit boost's
// row.
HudObjects BuildHud(engine::Transform& canvas, const HudAssets& assets,
                    std::vector<engine::Ref<GeneratorUI>> panels);

}  // namespace rue
