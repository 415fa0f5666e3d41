#include "game/Audio/LoadAudioVolume.h"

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
    const float volume = _prefs->GetFloat(_prefsParameterName, _defaultVolume);
    _mixer->SetFloat(_audioMixerParameterName, SliderToDecibels(volume));
}

}  // namespace rue
