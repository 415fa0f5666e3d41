#pragma once

#include "engine/Audio/AudioClip.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"

namespace rue::engine {
class AudioSource;
}

namespace rue {

// Plays a piece of music on the audio source of its object over and over,
// from the scene's first frame. The source's mixer group (music) sets how
// loud it is.
class MusicPlayer : public engine::Component {
public:
    explicit MusicPlayer(engine::AudioClip clip) : _clip(std::move(clip)) {}

    void Awake() override;
    void Start() override;
    void Update() override;

    // Engine time at which the next repeat starts.
    double NextStart() const { return _nextStart; }

private:
    void Play();

    engine::AudioClip _clip;
    engine::Ref<engine::AudioSource> _source;
    double _nextStart = 0.0;
};

}  // namespace rue
