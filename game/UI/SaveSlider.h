#pragma once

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
// value-changed event is bound to OnSliderValueChanged in the scene.
class SaveSlider : public engine::Component {
public:
    // `name`: the preference key; `defaultValue`: the position while nothing
    // is remembered.
    explicit SaveSlider(std::string name, float defaultValue = 0.0f);

    // Takes the slider and moves it to the remembered position, telling no
    // listener (so nothing is stored or applied by this).
    void Awake() override;

    // Stores the new position.
    void OnSliderValueChanged(float value);

private:
    std::string _name;
    float _defaultValue;
    engine::Ref<engine::Slider> _slider;
    engine::Prefs* _prefs = nullptr;
};

}  // namespace rue
