/*
 * Loads a slider's position from the preferences on Awake and writes later changes back through
 * StoreValue. A change only lands in _unstored at first; disabling, loss of focus and quitting
 * then lead to StoreValue, which does nothing when no change is waiting.
 */
#include "game/UI/SaveSlider.h"

#include <stdexcept>

#include "engine/Prefs/Prefs.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RequireService.h"
#include "engine/UI/Slider.h"

namespace rue {

SaveSlider::SaveSlider(std::string name, float defaultValue)
    : _name(std::move(name)), _defaultValue(defaultValue) {}

void SaveSlider::Awake() {
    _prefs = &engine::RequireService<engine::Prefs>(GetScene(), "preference store");
    _slider = GetGameObject().GetComponent<engine::Slider>();
    if (!_slider) {
        throw std::logic_error("SaveSlider needs a slider on '" + GetGameObject().Name() + "'");
    }
    _slider->SetValueWithoutNotify(_prefs->GetFloat(_name, _defaultValue));
}

void SaveSlider::OnSliderValueChanged(float value) {
    _unstored = value;
}

void SaveSlider::StoreValue() {
    if (_unstored && _prefs != nullptr) {
        const float value = *_unstored;
        // With the value copied out and the optional emptied, a following call, such as quitting
        // after a disable, finds nothing to write.
        _unstored.reset();
        _prefs->SetFloat(_name, value);
    }
}

void SaveSlider::OnDisable() {
    StoreValue();
}

void SaveSlider::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        StoreValue();
    }
}

void SaveSlider::OnApplicationQuit() {
    StoreValue();
}

}  // namespace rue
