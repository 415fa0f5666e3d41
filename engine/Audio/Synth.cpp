/*
 * Renders notes to samples by adding each note's shaped oscillator into one buffer and then
 * scaling the whole buffer to the wanted peak. Render() only computes the length and wraps Mix()
 * in a recipe; both take the count from SampleCount(), so the promised length and the mixed one
 * agree.
 */
#include "engine/Audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace rue::engine::Synth {
namespace {

// Phase counts whole cycles and only its fraction matters, except for noise, which ignores it and
// advances the caller's state. That state must not be zero, since xorshift would then stay at
// zero.
float Oscillator(Wave wave, double phase, std::uint32_t& noise) {
    const double frac = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine:
            return static_cast<float>(std::sin(2.0 * std::numbers::pi * frac));
        case Wave::Triangle:
            // Runs from -1 at the start of a cycle up to 1 at its middle and back.
            return static_cast<float>(1.0 - 4.0 * std::abs(frac - 0.5));
        case Wave::Square:
            return frac < 0.5 ? 0.6f : -0.6f;
        case Wave::Noise:
            // xorshift: the same "noise" every time.
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            return static_cast<float>(noise) / 2147483648.0f - 1.0f;
    }
    return 0.0f;
}

}  // namespace

std::size_t SampleCount(const std::vector<Note>& notes, int sampleRate) {
    // The latest end of any note, not the sum of durations, since notes may overlap. No notes give
    // a length of 0.
    float length = 0.0f;
    for (const Note& note : notes) {
        length = std::max(length, note.start + note.duration);
    }
    return static_cast<std::size_t>(std::ceil(length * static_cast<float>(sampleRate)));
}

AudioClip Render(std::string name, const std::vector<Note>& notes, int sampleRate, float peak) {
    // The notes are captured by value because the recipe may run long after the caller's vector is
    // gone.
    return AudioClip(std::move(name), sampleRate, SampleCount(notes, sampleRate),
                     [notes, sampleRate, peak] { return Mix(notes, sampleRate, peak); });
}

std::vector<float> Mix(const std::vector<Note>& notes, int sampleRate, float peak) {
    const std::size_t count = SampleCount(notes, sampleRate);
    std::vector<float> samples(count, 0.0f);
    // A fixed seed, local to the call, makes every mix repeatable; successive noise notes continue
    // the same sequence.
    std::uint32_t noise = 0x9E3779B9u;
    for (const Note& note : notes) {
        const auto first = static_cast<std::size_t>(note.start * static_cast<float>(sampleRate));
        const auto n = static_cast<std::size_t>(note.duration * static_cast<float>(sampleRate));
        double phase = 0.0;
        for (std::size_t i = 0; i < n && first + i < count; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(sampleRate);
            const float u = note.duration > 0.0f ? t / note.duration : 0.0f;
            const float frequency = note.endFrequency > 0.0f
                                        ? note.frequency + (note.endFrequency - note.frequency) * u
                                        : note.frequency;
            // Adding up the phase step by step keeps the wave continuous while the frequency
            // glides; frequency times time would bend the pitch wrongly.
            phase += static_cast<double>(frequency) / sampleRate;
            float envelope = note.attack > 0.0f ? std::min(1.0f, t / note.attack) : 1.0f;
            // The factors multiply: 2 ms before the end, the fade below halves whatever attack and
            // decay have left.
            envelope *= std::exp(-note.decay * t);
            // A short fade at the very end so no note clicks when it stops.
            const float tail = std::min(1.0f, (note.duration - t) / 0.004f);
            envelope *= std::max(0.0f, tail);
            samples[first + i] += note.volume * envelope * Oscillator(note.wave, phase, noise);
        }
    }
    float loudest = 0.0f;
    for (float s : samples) {
        loudest = std::max(loudest, std::abs(s));
    }
    // An all-zero mix is left alone, as there is nothing to divide by. Otherwise a loudest sample
    // of 2.0 with a peak of 0.8 gives a gain of 0.4.
    if (loudest > 0.0f) {
        const float gain = peak / loudest;
        for (float& s : samples) {
            s *= gain;
        }
    }
    return samples;
}

}  // namespace rue::engine::Synth
