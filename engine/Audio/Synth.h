#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/Audio/AudioClip.h"

namespace rue::engine {

// Makes short sound effects from notes, so the game needs no recorded
// sounds. Deterministic: the same notes always give the same samples.
namespace Synth {

enum class Wave { Sine, Triangle, Square, Noise };

// One tone: its start and length in seconds, its frequency in Hz (gliding
// linearly to `endFrequency` when that is set), its loudness and shape.
// Each note rises in `attack` seconds and then decays exponentially.
struct Note {
    float start = 0.0f;
    float duration = 0.1f;
    float frequency = 440.0f;
    float endFrequency = 0.0f;  // 0: no glide
    float volume = 0.5f;
    Wave wave = Wave::Sine;
    float attack = 0.005f;
    float decay = 8.0f;  // envelope falls as exp(-decay * t)
};

// Mixes the notes into a clip, normalised so the loudest sample is `peak`.
// The clip knows its length at once; its samples are mixed when first asked
// for (most games that name a sound never play it through a speaker).
AudioClip Render(std::string name, const std::vector<Note>& notes, int sampleRate = 44100,
                 float peak = 0.8f);
// The same samples, mixed now.
std::vector<float> Mix(const std::vector<Note>& notes, int sampleRate, float peak);
// The number of samples the notes take at `sampleRate`.
std::size_t SampleCount(const std::vector<Note>& notes, int sampleRate);

}  // namespace Synth
}  // namespace rue::engine
