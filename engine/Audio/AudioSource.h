#pragma once

#include "engine/Scene/Component.h"

namespace rue::engine {

class AudioClip;
class AudioMixerGroup;

// Plays sounds for its object through the scene's audio system.
class AudioSource : public Component {
public:
    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = volume; }

    // The mixer group the sounds play through (effects, music); none by
    // default. The group must outlive the source.
    const AudioMixerGroup* OutputGroup() const { return _outputGroup; }
    void SetOutputGroup(const AudioMixerGroup* group) { _outputGroup = group; }

    // Plays `clip` once at Volume x `volumeScale`, over anything else this
    // source is playing. An empty clip plays nothing.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1.0f);

private:
    float _volume = 1.0f;
    const AudioMixerGroup* _outputGroup = nullptr;
};

}  // namespace rue::engine
