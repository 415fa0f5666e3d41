#pragma once

#include <string>

#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"

namespace rue::engine {
class AudioMixer;
class Slider;
}  // namespace rue::engine

namespace rue {

// Drives one volume parameter of the mixer from the slider on the same
// object. The slider's value-changed event is bound to SetVolume in the
// scene.
class VolumeSlider : public engine::Component {
public:
    // `propertyName`: the mixer's float parameter holding the volume in dB.
    VolumeSlider(engine::AudioMixer& mixer, std::string propertyName);

    // Takes the slider of the same object.
    void Awake() override;
    // Shows the mixer's present level on the slider, telling no listener.
    void Start() override;

    // Sets the parameter to 20 x ln(value) dB.
    void SetVolume(float value);

private:
    engine::AudioMixer* _mixer;
    std::string _propertyName;
    engine::Ref<engine::Slider> _slider;
};

}  // namespace rue
