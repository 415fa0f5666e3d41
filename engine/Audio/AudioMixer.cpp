/*
 * Keeps a flat list of groups that point to their parents, and named parameters that point to the
 * group whose volume they drive. Each new group or volume change recomputes every gain, so a
 * reader gets the product of a whole chain from one atomic load. Groups are held by pointer, so
 * their addresses survive growth of the list.
 */
#include "engine/Audio/AudioMixer.h"

#include <cmath>
#include <stdexcept>

namespace rue::engine {

AudioMixer::AudioMixer() {
    // Plain new, because the group's constructor is private and std::make_unique is not its
    // friend. Master goes in first, which Master() and the default parent rely on.
    _groups.push_back(
        std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup(std::string(MasterGroup), nullptr)));
}

AudioMixerGroup& AudioMixer::AddGroup(std::string name, std::string_view parent) {
    if (FindGroup(name) != nullptr) {
        throw std::invalid_argument("Mixer group '" + name + "' already exists");
    }
    AudioMixerGroup* parentGroup = FindGroup(parent);
    if (parentGroup == nullptr) {
        throw std::invalid_argument("Mixer group '" + std::string(parent) + "' does not exist");
    }
    // The parent was found in the list, so appending keeps parents ahead of their children, the
    // order RefreshGains() needs.
    _groups.push_back(
        std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup(std::move(name), parentGroup)));
    // The new group starts with a gain of 1 and must take on its ancestors' gain before a sound
    // uses it.
    RefreshGains();
    return *_groups.back();
}

void AudioMixer::ExposeVolume(std::string parameter, std::string_view group) {
    AudioMixerGroup* target = FindGroup(group);
    if (target == nullptr) {
        throw std::invalid_argument("Mixer group '" + std::string(group) + "' does not exist");
    }
    if (FindParameter(parameter) != nullptr) {
        throw std::invalid_argument("Mixer parameter '" + parameter + "' already exists");
    }
    _parameters.push_back({std::move(parameter), target});
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) {
    for (const auto& group : _groups) {
        if (group->Name() == name) {
            return group.get();
        }
    }
    return nullptr;
}

const AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
    return const_cast<AudioMixer*>(this)->FindGroup(name);
}

const AudioMixer::Parameter* AudioMixer::FindParameter(std::string_view name) const {
    for (const auto& parameter : _parameters) {
        if (parameter.name == name) {
            return &parameter;
        }
    }
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    const Parameter* found = FindParameter(parameter);
    if (found == nullptr) {
        return false;
    }
    if (std::isnan(decibels)) {
        throw std::invalid_argument("Mixer parameter '" + std::string(parameter) +
                                    "' cannot be set to NaN");
    }
    // Stored in decibels, so GetFloat() returns exactly what was set and not a value converted
    // back from a gain.
    found->group->_volumeDb = decibels;
    RefreshGains();
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
    const Parameter* found = FindParameter(parameter);
    if (found == nullptr) {
        return false;
    }
    decibels = found->group->_volumeDb;
    return true;
}

float AudioMixer::DecibelsToGain(float decibels) {
    return std::pow(10.0f, decibels / 20.0f);
}

void AudioMixer::RefreshGains() {
    // Parents come before their children, so one pass sees every parent's
    // gain already updated.
    for (const auto& group : _groups) {
        // With Master and a child both at -20 dB, each has an own factor of 0.1 and the child's
        // gain becomes 0.1 * 0.1 = 0.01. Minus infinity gives a factor of 0.
        const float own = DecibelsToGain(group->_volumeDb);
        const float parent = group->_parent ? group->_parent->Gain() : 1.0f;
        group->_gain.store(own * parent, std::memory_order_relaxed);
    }
}

}  // namespace rue::engine
