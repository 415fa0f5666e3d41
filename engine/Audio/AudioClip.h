#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace rue::engine {

// A short sound held in memory: mono samples in [-1, 1] at a sample rate.
// Copies share the samples, so a device can keep playing a clip whose
// owner has gone.
class AudioClip {
public:
    AudioClip() = default;
    AudioClip(std::string name, int sampleRate, std::vector<float> samples)
        : _name(std::move(name)),
          _sampleRate(sampleRate),
          _samples(std::make_shared<const std::vector<float>>(std::move(samples))) {}

    const std::string& Name() const { return _name; }
    int SampleRate() const { return _sampleRate; }
    const std::vector<float>& Samples() const;
    std::shared_ptr<const std::vector<float>> SharedSamples() const { return _samples; }
    float LengthSeconds() const;
    bool IsEmpty() const { return !_samples || _samples->empty(); }

private:
    std::string _name;
    int _sampleRate = 44100;
    std::shared_ptr<const std::vector<float>> _samples;
};

}  // namespace rue::engine
