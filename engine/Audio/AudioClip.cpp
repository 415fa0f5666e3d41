/*
 * Keeps a clip's samples in a store that all copies share, filled either at construction or by the
 * first call that asks for samples. Both sample getters go through Made(), whose once-flag lets
 * one thread run the recipe while others wait for the result. Count and length come from the
 * constructor's numbers, so reading them never runs a recipe.
 */
#include "engine/Audio/AudioClip.h"

namespace rue::engine {

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : _name(std::move(name)),
      _sampleRate(sampleRate),
      _sampleCount(samples.size()),
      _store(std::make_shared<Store>()) {
    _store->samples = std::make_shared<const std::vector<float>>(std::move(samples));
    // Uses up the flag, so Made() skips its lambda, which would find no recipe here and replace
    // these samples with zeros.
    std::call_once(_store->made, [] {});
    _store->ready = true;
}

AudioClip::AudioClip(std::string name, int sampleRate, std::size_t sampleCount, Recipe recipe)
    : _name(std::move(name)),
      _sampleRate(sampleRate),
      _sampleCount(sampleCount),
      _store(std::make_shared<Store>()) {
    _store->recipe = std::move(recipe);
}

const AudioClip::Store* AudioClip::Made() const {
    if (!_store) {
        return nullptr;
    }
    std::call_once(_store->made, [store = _store.get(), count = _sampleCount] {
        std::vector<float> samples = store->recipe ? store->recipe() : std::vector<float>();
        // A recipe that gives another count than it promised would make the
        // clip's length lie; the promise wins.
        samples.resize(count, 0.0f);
        store->samples = std::make_shared<const std::vector<float>>(std::move(samples));
        // Frees what the recipe captured. The ready flag is set last, so once IsMade() sees it the
        // samples are in place.
        store->recipe = nullptr;
        store->ready = true;
    });
    return _store.get();
}

const std::vector<float>& AudioClip::Samples() const {
    static const std::vector<float> kNone;
    const Store* store = Made();
    return store != nullptr ? *store->samples : kNone;
}

std::shared_ptr<const std::vector<float>> AudioClip::SharedSamples() const {
    const Store* store = Made();
    return store != nullptr ? store->samples : nullptr;
}

bool AudioClip::IsMade() const {
    return !_store || _store->ready;
}

float AudioClip::LengthSeconds() const {
    if (_sampleRate <= 0) {
        return 0.0f;
    }
    return static_cast<float>(_sampleCount) / static_cast<float>(_sampleRate);
}

}  // namespace rue::engine
