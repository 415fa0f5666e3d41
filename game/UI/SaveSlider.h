#pragma once

#include <optional>
#include <string>

#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"

namespace rue::engine {
class Prefs;
class Slider;
}  // namespace rue::engine

namespace rue {

// Remembers the position of the slider on the same object in the preference
// store. Needs the preference store as a scene service. The slider's
// value-changed event is bound to OnSliderValueChanged and its release to
// StoreValue in the scene.
//
// A drag moves the slider dozens of times a second and every write of the
// store is flushed to disk, so the position is written once per gesture:
// when the player lets go, and, for a change still unwritten, when the
// slider is hidden, the game loses focus or quits. The store's writes are
// atomic, so a crash in the middle of a drag keeps the position from before
// it.
class SaveSlider : public engine::Component {
public:
    // `name`: the preference key; `defaultValue`: the position while nothing
    // is remembered.
    explicit SaveSlider(std::string name, float defaultValue = 0.0f);

    // Takes the slider and moves it to the remembered position, telling no
    // listener (so nothing is stored or applied by this).
    void Awake() override;

    // Takes the new position, to be stored by StoreValue.
    void OnSliderValueChanged(float value);
    // Writes the last position taken, if it is not written yet.
    void StoreValue();

    void OnDisable() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

private:
    std::string _name;
    float _defaultValue;
    std::optional<float> _unstored;  // a position taken and not yet written
    engine::Ref<engine::Slider> _slider;
    engine::Prefs* _prefs = nullptr;
};

}  // namespace rue
