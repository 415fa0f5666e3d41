/*
 * Turns a one-shot request into a Play call on the scene's audio device, with the scaled volume
 * held within 0 to 1.
 */
#include "engine/Audio/AudioSource.h"

#include <algorithm>

#include "engine/Audio/AudioDevice.h"
#include "engine/Scene/Scene.h"

namespace rue::engine {

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    if (clip.IsEmpty()) {
        return;
    }
    const float volume = std::clamp(_volume * volumeScale, 0.0f, 1.0f);
    GetScene().Service<AudioSystem>().Device().Play(clip, volume, _outputGroup);
}

}  // namespace rue::engine
