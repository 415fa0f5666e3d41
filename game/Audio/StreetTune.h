#pragma once

#include "engine/Audio/AudioClip.h"

namespace rue {

// The street's background music: a sixteen-bar musette waltz in A minor on
// a two-reed accordion voice over bass and chords, made from notes so the
// game ships no recording. It ends where it began, so it loops.
engine::AudioClip MakeStreetTune(int sampleRate = 22050);

}  // namespace rue
