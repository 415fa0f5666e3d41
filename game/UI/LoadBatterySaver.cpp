/*
 * Copies the stored choice into the scene's BatterySaver service during Awake. Only a stored 1
 * turns it on; a missing key reads as 0, off.
 */
#include "game/UI/LoadBatterySaver.h"

#include "engine/Prefs/Prefs.h"
#include "engine/Render/BatterySaver.h"
#include "engine/Scene/RequireService.h"
#include "engine/Scene/Scene.h"
#include "game/UI/BatterySaverButton.h"

namespace rue {

void LoadBatterySaver::Awake() {
    const auto& prefs = engine::RequireService<engine::Prefs>(GetScene(), "preference store");
    GetScene().Service<engine::BatterySaver>().enabled =
        prefs.GetInt(BatterySaverButton::PrefsKey, 0) == 1;
}

}  // namespace rue
