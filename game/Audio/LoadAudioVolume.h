#pragma once

#include <string>

#include "engine/Scene/Component.h"

namespace rue::engine {
class AudioMixer;
class Prefs;
}  // namespace rue::engine

namespace rue {

// Applies a remembered volume to the mixer when the scene starts, so music
// and effects play at the player's levels before any settings screen opens.
// Needs the preference store as a scene service.
class LoadAudioVolume : public engine::Component {
public:
    // `audioMixerParameterName`: the mixer's volume parameter (decibels);
    // `prefsParameterName`: the preference key of the remembered slider value
    // (0.0001 to 1); `defaultVolume`: the slider value used while nothing is
    // remembered.
    LoadAudioVolume(engine::AudioMixer& mixer, std::string audioMixerParameterName,
                    std::string prefsParameterName, float defaultVolume = 0.5f);

    void Awake() override;
    void Start() override;

private:
    engine::AudioMixer* _mixer;
    std::string _audioMixerParameterName;
    std::string _prefsParameterName;
    float _defaultVolume;
    engine::Prefs* _prefs = nullptr;
};

}  // namespace rue
