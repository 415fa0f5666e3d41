#pragma once

#include <memory>
#include <vector>

#include <SDL.h>

#include "engine/Audio/AudioDevice.h"

namespace rue::engine {
class Log;
}

namespace rue::frontend {

// The speakers: mixes every sound started with Play into SDL's audio
// stream, each resampled to the device's rate and scaled by its volume and
// its mixer group's gain.
class SdlAudioDevice final : public engine::AudioDevice {
public:
    // Opens the default output; nullptr (with a log line) when there is none,
    // so the game carries on without sound.
    static std::shared_ptr<SdlAudioDevice> Open(engine::Log& log);
    ~SdlAudioDevice() override;

    void Play(const engine::AudioClip& clip, float volume,
              const engine::AudioMixerGroup* group) override;

private:
    struct Voice {
        std::shared_ptr<const std::vector<float>> samples;
        double position = 0.0;  // in clip samples
        double step = 1.0;      // clip samples per output sample
        float volume = 1.0f;
        const engine::AudioMixerGroup* group = nullptr;
    };

    SdlAudioDevice() = default;
    static void Callback(void* self, Uint8* stream, int length);
    void Mix(float* out, int frames);

    SDL_AudioDeviceID _device = 0;
    int _rate = 48000;
    int _channels = 2;
    std::vector<Voice> _voices;  // touched only with the device locked
};

}  // namespace rue::frontend
