#pragma once

#include "game/UI/MenusContent.h"

namespace rue::engine {
class AudioMixer;
}

namespace rue {

// The game's mixer groups: everything the game plays goes to one of them.
struct MixerGroups {
    static constexpr const char* Music = "Music";
    static constexpr const char* Effects = "Effects";
};

// Lays out the game's mixer: the music and effects groups under the master,
// and the volume parameter of every volume setting on its group (a setting
// may also name a further group, made under the master). Content names
// that clash with the layout raise std::invalid_argument.
void ConfigureGameMixer(engine::AudioMixer& mixer, const MenusContent& content);

}  // namespace rue
