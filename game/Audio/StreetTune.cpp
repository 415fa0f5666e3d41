/*
 * Writes the tune out as a flat list of timed notes and renders it into one clip. The melody is
 * laid down first with a running clock, then the bass and chords bar by bar from the bar's index.
 * Both parts must add up to the same length, 48 beats, or they would drift apart at the end and
 * the loop would break.
 */
#include "game/Audio/StreetTune.h"

#include <cmath>
#include <vector>

#include "engine/Audio/Synth.h"

namespace rue {
namespace {

using engine::Synth::Note;
using engine::Synth::Wave;

// About 0.4545 s, which makes a bar about 1.364 s.
constexpr float kBeat = 60.0f / 132.0f;  // seconds per beat, three beats to the bar

// Equal temperament around note 69 at 440 Hz: twelve steps double or halve the frequency, so 57
// gives 220 Hz and 81 gives 880 Hz.
float Frequency(int midi) {
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

// One melody note: its MIDI number and its length in whole beats. There is no rest, as each note
// starts where the previous one's beats end.
struct Step {
    int midi;
    int beats;
};

// Melody, bar by bar (three beats each).
const std::vector<Step> kMelody = {
    {76, 1}, {77, 1}, {76, 1}, {72, 2}, {69, 1}, {71, 1}, {72, 1}, {71, 1}, {68, 2}, {64, 1},
    {71, 1}, {74, 1}, {76, 1}, {77, 2}, {76, 1}, {76, 1}, {74, 1}, {72, 1}, {69, 3}, {74, 1},
    {77, 1}, {81, 1}, {79, 2}, {77, 1}, {76, 1}, {72, 1}, {69, 1}, {72, 2}, {76, 1}, {74, 1},
    {71, 1}, {68, 1}, {71, 2}, {74, 1}, {72, 1}, {71, 1}, {69, 1}, {69, 3},
};

// The accompaniment of one bar, as MIDI numbers: a low note for the first beat and three tones
// struck together on the other two.
struct Chord {
    int bass;
    int tones[3];
};
constexpr Chord kAm{45, {57, 60, 64}};
constexpr Chord kE7{40, {56, 59, 62}};
constexpr Chord kDm{38, {57, 62, 65}};
// One chord per bar. The sixteen entries of three beats match the 48 beats of kMelody, so a change
// to either table needs the same change of length in the other.
const std::vector<Chord> kBars = {kAm, kAm, kE7, kE7, kE7, kE7, kAm, kAm,
                                  kDm, kDm, kAm, kAm, kE7, kE7, kAm, kAm};

}  // namespace

engine::AudioClip MakeStreetTune(int sampleRate) {
    std::vector<Note> notes;
    float t = 0.0f;
    for (const Step& step : kMelody) {
        // Sounding for 92% of its time leaves a small gap that separates repeated notes. The clock
        // below still advances by the full beats, so the gaps do not shift later notes.
        const float length = kBeat * static_cast<float>(step.beats) * 0.92f;
        // Two reeds a few cents apart: the accordion's musette shimmer.
        for (const float detune : {1.0f, 1.006f}) {
            Note reed;
            reed.start = t;
            reed.duration = length;
            reed.frequency = Frequency(step.midi) * detune;
            reed.volume = 0.32f;
            reed.wave = Wave::Triangle;
            reed.attack = 0.02f;
            reed.decay = 1.2f;
            notes.push_back(reed);
        }
        t += kBeat * static_cast<float>(step.beats);
    }
    for (std::size_t bar = 0; bar < kBars.size(); ++bar) {
        // Computed from the bar's index rather than summed up, so bar 2 starts at beat 6, about
        // 2.73 s.
        const float start = static_cast<float>(bar) * 3.0f * kBeat;
        Note bass;
        bass.start = start;
        bass.duration = kBeat * 0.9f;
        bass.frequency = Frequency(kBars[bar].bass);
        bass.volume = 0.45f;
        bass.wave = Wave::Sine;
        bass.decay = 4.0f;
        notes.push_back(bass);
        // Beats count from 0 and the bass has beat 0, so the chords fall on the second and third
        // beats, the usual waltz pattern.
        for (int beat = 1; beat <= 2; ++beat) {
            for (const int tone : kBars[bar].tones) {
                Note chord;
                chord.start = start + static_cast<float>(beat) * kBeat;
                chord.duration = kBeat * 0.5f;
                chord.frequency = Frequency(tone);
                chord.volume = 0.09f;
                chord.wave = Wave::Square;
                chord.decay = 7.0f;
                notes.push_back(chord);
            }
        }
    }
    // A silent mark on the last instant makes the clip exactly sixteen bars
    // long, so back-to-back repeats keep the beat.
    Note end;
    // Starts one millisecond before beat 48, about 21.818 s, and ends on it. The last melody note
    // stops sounding earlier, at 45 + 3 x 0.92 = 47.76 beats.
    end.start = static_cast<float>(kBars.size()) * 3.0f * kBeat - 0.001f;
    end.duration = 0.001f;
    end.volume = 0.0f;
    notes.push_back(end);
    return engine::Synth::Render("street-tune", notes, sampleRate, 0.45f);
}

}  // namespace rue
