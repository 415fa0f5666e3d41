#pragma once

#include "engine/Scene/Ref.h"

namespace rue::engine {
class Button;
class GameObject;
class Transform;
}  // namespace rue::engine

namespace rue {

class BuyableBonuses;
class BuyableManagers;
class Currency;
class GeneratorsManager;
class Reputation;
class ReputationUI;
class SaveFailureNotice;
class SaveSystem;
class WelcomeBack;

// Builders for the session's screens, the way an editor would lay them out
// on a screen canvas of 1080 x 1920 reference pixels. Each window is built
// hidden; what shows it is noted with each.

// The welcome-back summary: the time away, the amount earned and a button
// that closes it. Shown by WelcomeBack (two frames after Show); the component
// sits on an object of its own that stays active while the window is hidden.
WelcomeBack& BuildWelcomeBackPanel(engine::Transform& parent, Currency& currency);

struct ReputationScreenAssets {
    engine::Ref<GeneratorsManager> generatorsManager;
    BuyableBonuses* bonuses = nullptr;
    BuyableManagers* managers = nullptr;
    Currency* currency = nullptr;
    Reputation* reputation = nullptr;
};

// The reputation screen: held and pending reputation, the bonus per point
// and the claim button bound to the prestige reset. The component is on the
// window, so it refreshes whenever the window opens and follows the money
// only while open. Shown by whatever opens it (the main menu's button).
ReputationUI& BuildReputationScreen(engine::Transform& parent,
                                    const ReputationScreenAssets& assets);

// A banner at the top of the screen telling the player the game cannot
// save, shown while several saves in a row have failed.
SaveFailureNotice& BuildSaveFailureNotice(engine::Transform& parent,
                                          engine::Ref<SaveSystem> saveSystem);

// The developer commands "Save" and "Delete all": a small button in the top
// left corner opening a window with both, and a line saying what happened.
engine::GameObject& BuildDeveloperCommands(engine::Transform& parent,
                                           engine::Ref<SaveSystem> saveSystem);

}  // namespace rue
