/*
 * Links a slider and a mixer parameter in both directions: Start copies the mixer's level to the
 * slider, and SetVolume copies a slider value to the mixer. Awake must have found the slider
 * before Start runs.
 */
#include "game/Audio/VolumeSlider.h"

#include <stdexcept>

#include "engine/Audio/AudioMixer.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Slider.h"
#include "game/Audio/VolumeMapping.h"

namespace rue {

VolumeSlider::VolumeSlider(engine::AudioMixer& mixer, std::string propertyName)
    : _mixer(&mixer), _propertyName(std::move(propertyName)) {}

void VolumeSlider::Awake() {
    _slider = GetGameObject().GetComponent<engine::Slider>();
    if (!_slider) {
        throw std::logic_error("VolumeSlider needs a slider on '" + GetGameObject().Name() + "'");
    }
}

void VolumeSlider::Start() {
    float level = 0.0f;
    // When the mixer has no level to give for this name, the slider keeps the value it already
    // has.
    if (_slider && _mixer->GetFloat(_propertyName, level)) {
        // A notifying set would call the bound SetVolume and write the level straight back to the
        // mixer.
        _slider->SetValueWithoutNotify(DecibelsToSlider(level));
    }
}

// The value must be above zero, as its logarithm is taken; the slider's lower end keeps it there.
void VolumeSlider::SetVolume(float value) {
    _mixer->SetFloat(_propertyName, SliderToDecibels(value));
}

}  // namespace rue
