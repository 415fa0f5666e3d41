#pragma once

#include <functional>

#include "engine/Scene/Ref.h"
#include "game/UI/Hud.h"
#include "game/UI/MenusContent.h"
#include "game/UI/OfferLists.h"

namespace rue::engine {
class AudioMixer;
class Button;
class GameObject;
class Transform;
}  // namespace rue::engine

namespace rue {

// The windows the main menu opens.
struct GameMenus {
    engine::Ref<engine::GameObject> upgrades;
    engine::Ref<engine::GameObject> managers;
    engine::Ref<engine::GameObject> reputation;
    engine::Ref<engine::GameObject> settings;
};

// What the menus show and change.
struct GameMenusAssets {
    OfferListAssets Offers;
    const MenusContent* Content = nullptr;
    engine::AudioMixer* Mixer = nullptr;
    // What the scene does once Start Over has reset the run (the street's
    // camera goes back to the first shop); may be empty.
    std::function<void()> AfterStartOver;
};

// Builds the upgrades, managers, reputation and settings windows under
// `parent` (above the main menu), each hidden with its close button, and
// binds the main menu's entries of `hud` to them: an entry closes the main
// menu and opens its window, whose close button goes back to the street.
// Makes a main menu entry close the main menu `menu` and open `window`.
void BindMenuEntry(const engine::Ref<engine::Button>& entry,
                   const engine::Ref<engine::GameObject>& menu, engine::GameObject& window);

GameMenus BuildGameMenus(engine::Transform& parent, const HudObjects& hud,
                         const GameMenusAssets& assets);

}  // namespace rue
