#pragma once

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
AudioClip Render(std::string name, const std::vector<Note>& notes, int sampleRate = 44100,
                 float peak = 0.8f);

}  // namespace Synth
}  // namespace rue::engine
