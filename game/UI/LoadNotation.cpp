/*
 * Fills the scene's DisplayNotation service during Awake, leaving it to NotationButton::Remembered
 * to turn the stored preference into a notation.
 */
#include "game/UI/LoadNotation.h"

#include "engine/Prefs/Prefs.h"
#include "engine/Scene/RequireService.h"
#include "engine/Scene/Scene.h"
#include "game/UI/DisplayNotation.h"
#include "game/UI/NotationButton.h"

namespace rue {

void LoadNotation::Awake() {
    const auto& prefs = engine::RequireService<engine::Prefs>(GetScene(), "preference store");
    GetScene().Service<DisplayNotation>().notation = NotationButton::Remembered(prefs);
}

}  // namespace rue
