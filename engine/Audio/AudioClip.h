#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace rue::engine {

// A short sound held in memory: mono samples in [-1, 1] at a sample rate.
// Copies share the samples, so a device can keep playing a clip whose
// owner has gone.
//
// A clip can also be made from a recipe that gives its samples: they are
// then made once, when something first asks for them (a device that plays
// it), so a game that only names its sounds (headless, silent) never pays
// for them. Its length is known from the start.
class AudioClip {
public:
    using Recipe = std::function<std::vector<float>()>;

    AudioClip() = default;
    AudioClip(std::string name, int sampleRate, std::vector<float> samples);
    // `recipe` must give exactly `sampleCount` samples; it runs at most once
    // for the clip and all its copies.
    AudioClip(std::string name, int sampleRate, std::size_t sampleCount, Recipe recipe);

    const std::string& Name() const { return _name; }
    int SampleRate() const { return _sampleRate; }
    const std::vector<float>& Samples() const;
    std::shared_ptr<const std::vector<float>> SharedSamples() const;
    std::size_t SampleCount() const { return _sampleCount; }
    float LengthSeconds() const;
    bool IsEmpty() const { return _sampleCount == 0; }
    // Whether the samples exist yet (always, for a clip made from samples).
    bool IsMade() const;

private:
    struct Store {
        std::once_flag made;
        std::atomic<bool> ready{false};
        Recipe recipe;
        std::shared_ptr<const std::vector<float>> samples;
    };
    const Store* Made() const;

    std::string _name;
    int _sampleRate = 44100;
    std::size_t _sampleCount = 0;
    std::shared_ptr<Store> _store;
};

}  // namespace rue::engine
