/*
 * Keeps three holders of the notation in step: the preference store, the scene's DisplayNotation
 * and the button's caption. Awake looks up the services and must run before OnClick, which uses
 * both pointers unchecked. A press changes the shared choice first, and the saved int and the
 * caption are then both taken from it.
 */
#include "game/UI/NotationButton.h"

#include <string>

#include "engine/Prefs/Prefs.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RequireService.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/Label.h"
#include "game/UI/DisplayNotation.h"
#include "game/UI/Widgets.h"

namespace rue {

Notation NotationButton::Remembered(const engine::Prefs& prefs) {
    const std::int32_t stored = prefs.GetInt(PrefsKey, 0);
    // Compared with the known values rather than cast, so a stored int that matches none of them
    // cannot become an invalid Notation.
    for (const Notation notation : AllNotations) {
        if (stored == static_cast<std::int32_t>(notation)) {
            return notation;
        }
    }
    return Notation::Names;
}

void NotationButton::Awake() {
    _prefs = &engine::RequireService<engine::Prefs>(GetScene(), "preference store");
    _choice = &GetScene().Service<DisplayNotation>();
    if (const auto* button = GetGameObject().GetComponent<engine::Button>()) {
        _caption = widgets::CaptionOf(*button);
    }
    Show();
}

void NotationButton::OnClick() {
    _choice->notation = NextNotation(_choice->notation);
    _prefs->SetInt(PrefsKey, static_cast<std::int32_t>(_choice->notation));
    Show();
}

Notation NotationButton::Current() const {
    // Before Awake there is no choice to read, and the answer is Names.
    return _choice != nullptr ? _choice->notation : Notation::Names;
}

void NotationButton::Show() {
    if (_caption != nullptr) {
        _caption->SetText("Notation: " + std::string(NotationName(_choice->notation)));
    }
}

}  // namespace rue
