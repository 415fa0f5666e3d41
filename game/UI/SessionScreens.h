#pragma once

#include <functional>

#include "engine/Scene/Ref.h"

namespace rue::engine {
class Button;
class GameObject;
class Transform;
}  // namespace rue::engine

namespace rue {

class Currency;
class SaveCodeButtons;
class SaveFailureNotice;
class SaveSystem;
class WelcomeBack;

// Builders for the session's screens, the way an editor would lay them out
// on a screen canvas of 1080 x 1920 reference pixels. Each window is built
// hidden; what shows it is noted with each.

// The welcome-back summary: the time away, the amount earned, a button that
// closes it and, while a rewarded video is ready, one that doubles the amount
// (DoubleAwayEarnings, on the same object as the summary). Shown by WelcomeBack (two frames after
// Show); the component sits on an object of its own that stays active while the window is hidden.
WelcomeBack& BuildWelcomeBackPanel(engine::Transform& parent, Currency& currency);

// A banner at the top of the screen telling the player the game cannot
// save, shown while several saves in a row have failed.
SaveFailureNotice& BuildSaveFailureNotice(engine::Transform& parent,
                                          engine::Ref<SaveSystem> saveSystem);

// The save codes' Export and Import buttons, added at the bottom of the
// settings window `settings` (made taller to hold them) with a status line,
// and the window under `parent` that shows what a code holds and asks
// before importing it. `restart` loads the street from the newest save
// once an import is written.
SaveCodeButtons& BuildSaveCodes(engine::GameObject& settings, engine::Transform& parent,
                                engine::Ref<SaveSystem> saveSystem, std::function<void()> restart);

// The developer commands "Save" and "Delete all": a small button in the top
// left corner opening a window with both, and a line saying what happened.
engine::GameObject& BuildDeveloperCommands(engine::Transform& parent,
                                           engine::Ref<SaveSystem> saveSystem);

}  // namespace rue
