/*
 * Holds the reference to the shared player and passes clips on to its audio source.
 */
#include "game/Audio/SFXPlayer.h"

#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioSource.h"

namespace rue {

engine::Ref<SFXPlayer> SFXPlayer::_player;

void SFXPlayer::PlayOneShot(const engine::AudioClip* clip) {
    if (clip == nullptr) {
        return;
    }
    if (engine::AudioSource* source = _source.Get()) {
        source->PlayOneShot(*clip);
    }
}

}  // namespace rue
