/*
 * Builds the three effects from short lists of overlapping notes, each list rendered into a named
 * clip. Make does all the rendering in one call and returns the finished set by value.
 */
#include "game/Audio/GameSounds.h"

#include "engine/Audio/Synth.h"

namespace rue {

using engine::Synth::Note;
using engine::Synth::Wave;

GameSounds GameSounds::Make() {
    GameSounds sounds;
    // The second note starts at 0.05 s, before the first ends at 0.07 s, and takes over at 880 Hz,
    // so the two are heard as one rise.
    sounds.Start = engine::Synth::Render(
        "start", {
                     Note{0.0f, 0.07f, 520.0f, 880.0f, 0.5f, Wave::Triangle, 0.003f, 10.0f},
                     Note{0.05f, 0.09f, 880.0f, 1175.0f, 0.35f, Wave::Sine, 0.003f, 14.0f},
                 });
    // A noise click leads into two bell tones at 0.02 s and 0.09 s. Each has a quieter partner at
    // twice its frequency, 2637 over 1318.5 Hz and 3520 over 1760 Hz, which brightens it.
    sounds.Buy = engine::Synth::Render(
        "buy", {
                   Note{0.0f, 0.04f, 3000.0f, 0.0f, 0.25f, Wave::Noise, 0.001f, 60.0f},
                   Note{0.02f, 0.35f, 1318.5f, 0.0f, 0.45f, Wave::Sine, 0.002f, 9.0f},
                   Note{0.02f, 0.35f, 2637.0f, 0.0f, 0.12f, Wave::Sine, 0.002f, 12.0f},
                   Note{0.09f, 0.45f, 1760.0f, 0.0f, 0.5f, Wave::Sine, 0.002f, 7.0f},
                   Note{0.09f, 0.45f, 3520.0f, 0.0f, 0.1f, Wave::Sine, 0.002f, 10.0f},
               });
    // The notes start 0.07 s apart but last at least 0.16 s, so they ring into one another while
    // climbing an octave from 1046.5 to 2093 Hz.
    sounds.Reward = engine::Synth::Render(
        "reward", {
                      Note{0.00f, 0.16f, 1046.5f, 0.0f, 0.4f, Wave::Triangle, 0.004f, 9.0f},
                      Note{0.07f, 0.16f, 1318.5f, 0.0f, 0.4f, Wave::Triangle, 0.004f, 9.0f},
                      Note{0.14f, 0.16f, 1568.0f, 0.0f, 0.4f, Wave::Triangle, 0.004f, 9.0f},
                      Note{0.21f, 0.40f, 2093.0f, 0.0f, 0.45f, Wave::Sine, 0.004f, 6.0f},
                      Note{0.21f, 0.40f, 1046.5f, 0.0f, 0.15f, Wave::Sine, 0.004f, 6.0f},
                  });
    return sounds;
}

}  // namespace rue
