#include "engine/Audio/AudioClip.h"

namespace rue::engine {

const std::vector<float>& AudioClip::Samples() const {
    static const std::vector<float> kNone;
    return _samples ? *_samples : kNone;
}

float AudioClip::LengthSeconds() const {
    if (_sampleRate <= 0) {
        return 0.0f;
    }
    return static_cast<float>(Samples().size()) / static_cast<float>(_sampleRate);
}

}  // namespace rue::engine
