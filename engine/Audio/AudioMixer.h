#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rue::engine {

// One group of the mixer: a volume applied to every sound routed to it and
// to every group below it. Sounds hold a pointer to their group; the address
// stays valid as long as the mixer.
class AudioMixerGroup {
public:
    const std::string& Name() const { return _name; }
    const AudioMixerGroup* Parent() const { return _parent; }

    // This group's own volume, in decibels.
    float VolumeDb() const { return _volumeDb; }

    // The amplitude factor for samples played in this group: its own volume
    // and every ancestor's, multiplied. Safe to read from the audio thread
    // while the main thread changes volumes.
    float Gain() const { return _gain.load(std::memory_order_relaxed); }

private:
    friend class AudioMixer;
    AudioMixerGroup(std::string name, AudioMixerGroup* parent)
        : _name(std::move(name)), _parent(parent) {}

    std::string _name;
    AudioMixerGroup* _parent;
    float _volumeDb = 0.0f;
    std::atomic<float> _gain{1.0f};
};

// The audio mixer: a tree of groups under "Master", and named float
// parameters, in decibels, each driving the volume of one group. The game
// reads and writes the parameters by name (volume settings); the audio output
// multiplies each sound by its group's Gain().
class AudioMixer {
public:
    static constexpr std::string_view MasterGroup = "Master";

    AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // Adds a group under `parent` (which must exist); names are unique.
    AudioMixerGroup& AddGroup(std::string name, std::string_view parent = MasterGroup);
    // Makes the volume of `group` readable and writable under `parameter`.
    void ExposeVolume(std::string parameter, std::string_view group);

    AudioMixerGroup* FindGroup(std::string_view name);
    const AudioMixerGroup* FindGroup(std::string_view name) const;
    AudioMixerGroup& Master() { return *_groups.front(); }

    // Sets the parameter to `decibels`; false when no parameter has this
    // name. Minus infinity silences the group; NaN is refused with
    // std::invalid_argument, since it would turn the output into noise.
    bool SetFloat(std::string_view parameter, float decibels);
    // Reads the parameter into `decibels`; false (and `decibels` untouched)
    // when no parameter has this name.
    bool GetFloat(std::string_view parameter, float& decibels) const;

    // Amplitude factor of a level in decibels: 10^(dB / 20).
    static float DecibelsToGain(float decibels);

private:
    struct Parameter {
        std::string name;
        AudioMixerGroup* group;
    };

    const Parameter* FindParameter(std::string_view name) const;
    void RefreshGains();

    std::vector<std::unique_ptr<AudioMixerGroup>> _groups;  // parents before children
    std::vector<Parameter> _parameters;
};

}  // namespace rue::engine
