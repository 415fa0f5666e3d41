#include "game/Audio/MusicPlayer.h"

#include <stdexcept>

#include "engine/Audio/AudioSource.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

namespace rue {

void MusicPlayer::Awake() {
    _source = GetGameObject().GetComponent<engine::AudioSource>();
    if (!_source) {
        throw std::logic_error("MusicPlayer needs an audio source on '" + GetGameObject().Name() +
                               "'");
    }
}

void MusicPlayer::Start() {
    _nextStart = GetScene().GetTime().elapsed;
    Play();
}

void MusicPlayer::Update() {
    if (GetScene().GetTime().elapsed >= _nextStart) {
        Play();
    }
}

void MusicPlayer::Play() {
    if (!_source || _clip.IsEmpty()) {
        return;
    }
    const double length = static_cast<double>(_clip.LengthSeconds());
    const double now = GetScene().GetTime().elapsed;
    // Repeats are scheduled from when the last one was due, not from the
    // frame that noticed, so the tune keeps its own time; after a long stall
    // it starts afresh instead of catching up with a burst of copies.
    if (now - _nextStart > length) {
        _nextStart = now;
    }
    _source->PlayOneShot(_clip);
    _nextStart += length;
}

}  // namespace rue
