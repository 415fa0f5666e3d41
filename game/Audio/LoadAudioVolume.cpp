#include "game/Audio/LoadAudioVolume.h"

#include <algorithm>
#include <cmath>

#include "engine/Audio/AudioMixer.h"
#include "engine/Prefs/Prefs.h"
#include "engine/Scene/RequireService.h"
#include "game/Audio/VolumeMapping.h"

namespace rue {

LoadAudioVolume::LoadAudioVolume(engine::AudioMixer& mixer, std::string audioMixerParameterName,
                                 std::string prefsParameterName, float defaultVolume)
    : _mixer(&mixer),
      _audioMixerParameterName(std::move(audioMixerParameterName)),
      _prefsParameterName(std::move(prefsParameterName)),
      _defaultVolume(defaultVolume) {}

void LoadAudioVolume::Awake() {
    _prefs = &engine::RequireService<engine::Prefs>(GetScene(), "preference store");
}

void LoadAudioVolume::Start() {
    float volume = _prefs->GetFloat(_prefsParameterName, _defaultVolume);
    // A damaged or hand-edited preference file may hold any number: keep to
    // what the slider can set (no level above full, no logarithm of zero or
    // less), and to the default for something that is not a number.
    if (std::isnan(volume)) {
        volume = _defaultVolume;
    }
    volume = std::clamp(volume, MinimumSliderVolume, 1.0f);
    _mixer->SetFloat(_audioMixerParameterName, SliderToDecibels(volume));
}

}  // namespace rue
