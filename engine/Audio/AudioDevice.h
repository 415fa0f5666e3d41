#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Audio/AudioClip.h"

namespace rue::engine {

class AudioMixerGroup;

// Where sounds go: the speakers in the window, nowhere headless.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Starts `clip` at `volume` (0 to 1) on top of whatever is playing,
    // scaled all along by the gain of the mixer group `group` when one is
    // given (the group must outlive the sound).
    virtual void Play(const AudioClip& clip, float volume, const AudioMixerGroup* group) = 0;
};

// A device with no sound that remembers every clip it was asked to play,
// for tests and headless runs.
class SilentAudioDevice final : public AudioDevice {
public:
    struct Played {
        std::string clip;
        float volume;
        const AudioMixerGroup* group;
    };

    void Play(const AudioClip& clip, float volume, const AudioMixerGroup* group) override {
        _played.push_back({clip.Name(), volume, group});
    }
    const std::vector<Played>& PlayedClips() const { return _played; }
    void Clear() { _played.clear(); }

private:
    std::vector<Played> _played;
};

// The scene's sound output: a silent device of its own unless one is set.
// A scene service.
class AudioSystem {
public:
    AudioSystem() : _silent(std::make_shared<SilentAudioDevice>()), _device(_silent) {}

    AudioDevice& Device() const { return *_device; }
    // The silent device used when no other is set (tests read it).
    SilentAudioDevice& Silent() const { return *_silent; }
    // Sends sound to `device` from now on; nullptr returns to silence.
    void SetDevice(std::shared_ptr<AudioDevice> device) {
        _device = device ? std::move(device) : _silent;
    }

private:
    std::shared_ptr<SilentAudioDevice> _silent;
    std::shared_ptr<AudioDevice> _device;
};

}  // namespace rue::engine
