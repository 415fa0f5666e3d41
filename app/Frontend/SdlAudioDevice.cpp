/*
 * Plays clips by mixing them as voices inside SDL's audio callback. Play appends a voice on the
 * caller's thread; SDL then calls Callback on its own thread, with the device locked, and Mix
 * advances the voices and removes finished ones. The voice list is shared between the two, so Play
 * takes the same lock.
 */
#include "app/Frontend/SdlAudioDevice.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/Audio/AudioMixer.h"
#include "engine/Core/Log.h"

namespace rue::frontend {
namespace {

// More simultaneous sounds than this drop the oldest: a burst of taps must
// not pile up into noise.
constexpr std::size_t kMaxVoices = 24;

}  // namespace

std::shared_ptr<SdlAudioDevice> SdlAudioDevice::Open(engine::Log& log) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log.Warning(std::string("no sound: ") + SDL_GetError());
        return nullptr;
    }
    std::shared_ptr<SdlAudioDevice> device(new SdlAudioDevice());
    SDL_AudioSpec wanted{};
    wanted.freq = 48000;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = 512;
    wanted.callback = &SdlAudioDevice::Callback;
    wanted.userdata = device.get();
    SDL_AudioSpec obtained{};
    device->_device =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device->_device == 0) {
        log.Warning(std::string("no sound: ") + SDL_GetError());
        return nullptr;
    }
    // Stored before the device is unpaused, because the callback divides by the channel count.
    // Rate and channels may differ from those asked for; the sample format may not, so Mix can
    // write floats.
    device->_rate = obtained.freq;
    device->_channels = std::max<int>(1, obtained.channels);
    SDL_PauseAudioDevice(device->_device, 0);
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (_device != 0) {
        SDL_CloseAudioDevice(_device);
    }
}

void SdlAudioDevice::Play(const engine::AudioClip& clip, float volume,
                          const engine::AudioMixerGroup* group) {
    if (clip.IsEmpty() || _device == 0) {
        return;
    }
    Voice voice;
    voice.samples = clip.SharedSamples();
    // A 24000 Hz clip on a 48000 Hz device steps 0.5, so each clip sample spans two output frames.
    voice.step = static_cast<double>(clip.SampleRate()) / static_cast<double>(_rate);
    voice.volume = volume;
    voice.group = group;
    SDL_LockAudioDevice(_device);
    if (_voices.size() >= kMaxVoices) {
        _voices.erase(_voices.begin());
    }
    _voices.push_back(std::move(voice));
    SDL_UnlockAudioDevice(_device);
}

void SdlAudioDevice::Callback(void* self, Uint8* stream, int length) {
    auto* device = static_cast<SdlAudioDevice*>(self);
    const int frames = length / static_cast<int>(sizeof(float)) / device->_channels;
    device->Mix(reinterpret_cast<float*>(stream), frames);
}

void SdlAudioDevice::Mix(float* out, int frames) {
    std::memset(out, 0, static_cast<std::size_t>(frames * _channels) * sizeof(float));
    for (Voice& voice : _voices) {
        const std::vector<float>& s = *voice.samples;
        const float gain = voice.volume * (voice.group ? voice.group->Gain() : 1.0f);
        for (int f = 0; f < frames; ++f) {
            const auto i = static_cast<std::size_t>(voice.position);
            // Interpolation needs a following sample, so a voice ends at its last one. At position
            // 2.25 the value is three quarters of s[2] plus a quarter of s[3].
            if (i + 1 >= s.size()) {
                voice.position = static_cast<double>(s.size());
                break;
            }
            const auto t = static_cast<float>(voice.position - static_cast<double>(i));
            const float value = (s[i] + (s[i + 1] - s[i]) * t) * gain;
            for (int c = 0; c < _channels; ++c) {
                out[f * _channels + c] += value;
            }
            voice.position += voice.step;
        }
    }
    // The same end test as in the loop, so a voice that has just run out goes now.
    std::erase_if(_voices, [](const Voice& v) {
        return v.position + 1.0 >= static_cast<double>(v.samples->size());
    });
    // Voices add up, so two at 0.8 reach 1.6 and are cut to 1.
    for (int i = 0; i < frames * _channels; ++i) {
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
    }
}

}  // namespace rue::frontend
