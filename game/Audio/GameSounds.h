#pragma once

#include "engine/Audio/AudioClip.h"

namespace rue {

// The game's short sound effects, synthesised when the scene is assembled
// (no recordings): a rising blip when a cycle starts by hand, a till's
// ring when something is bought, and a bright arpeggio for a reward.
struct GameSounds {
    engine::AudioClip Start;
    engine::AudioClip Buy;
    engine::AudioClip Reward;

    static GameSounds Make();
};

}  // namespace rue
