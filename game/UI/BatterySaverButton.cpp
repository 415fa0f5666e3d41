/*
 * Flips the scene's battery saver flag on a press, stores it as an int and writes the caption from
 * it. Awake must run first, because OnClick dereferences the services fetched there without a
 * check. A button without a caption still switches.
 */
#include "game/UI/BatterySaverButton.h"

#include "engine/Prefs/Prefs.h"
#include "engine/Render/BatterySaver.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RequireService.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/Label.h"
#include "game/UI/Widgets.h"

namespace rue {

void BatterySaverButton::Awake() {
    _prefs = &engine::RequireService<engine::Prefs>(GetScene(), "preference store");
    _saver = &GetScene().Service<engine::BatterySaver>();
    if (const auto* button = GetGameObject().GetComponent<engine::Button>()) {
        _caption = widgets::CaptionOf(*button);
    }
    Show();
}

void BatterySaverButton::OnClick() {
    _saver->enabled = !_saver->enabled;
    _prefs->SetInt(PrefsKey, _saver->enabled ? 1 : 0);
    Show();
}

bool BatterySaverButton::IsOn() const {
    // False before Awake, while no saver has been looked up.
    return _saver != nullptr && _saver->enabled;
}

void BatterySaverButton::Show() {
    if (_caption != nullptr) {
        _caption->SetText(_saver->enabled ? "Battery saver: On" : "Battery saver: Off");
    }
}

}  // namespace rue
