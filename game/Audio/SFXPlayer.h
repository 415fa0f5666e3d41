#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"

namespace rue::engine {
class AudioClip;
class AudioSource;
}  // namespace rue::engine

namespace rue {

// The shared sound-effect player: every sound of the game's own code goes
// through it. When created it becomes the static Player (the last one
// created wins); a destroyed player reads as none.
class SFXPlayer : public engine::Component {
public:
    explicit SFXPlayer(engine::Ref<engine::AudioSource> source) : _source(std::move(source)) {}

    // The player of the scene, or nullptr.
    static SFXPlayer* Player() { return _player.Get(); }

    void Awake() override { _player = this; }

    // Plays `clip` once on the player's source, over whatever it plays. A
    // missing clip, or a player without a source, plays nothing.
    void PlayOneShot(const engine::AudioClip* clip);

private:
    static engine::Ref<SFXPlayer> _player;
    engine::Ref<engine::AudioSource> _source;
};

}  // namespace rue
