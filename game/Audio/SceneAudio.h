#pragma once

#include "game/UI/MenusContent.h"

namespace rue::engine {
class AudioMixer;
class GameObject;
class Transform;
}  // namespace rue::engine

namespace rue {

// The sound every scene starts with, under `parent`: the components that put
// the remembered volumes back on the mixer (and the remembered Battery saver
// and notation choices on the window), and the background music looping on
// the music group.
engine::GameObject& AddSceneAudio(engine::Transform& parent, const MenusContent& content,
                                  engine::AudioMixer& mixer);

}  // namespace rue
