#pragma once

#include <string>

#include "game/UI/MenusContent.h"

namespace rue::engine {
class AudioMixer;
class Scene;
}  // namespace rue::engine

namespace rue {

// What the start screen needs to know: where to go once the terms are
// accepted and where the maker's web site is.
struct StartScreenSettings {
    std::string GameScene = "Street";
    std::string SiteHost;
    // When both are given, the screen plays the music at the remembered
    // volumes, like every scene.
    const MenusContent* Content = nullptr;
    engine::AudioMixer* Mixer = nullptr;
};

// Assembles the start screen: a backdrop with the game's title and the terms
// window (hidden until AcceptTerms decides it is needed) with its accept,
// terms and policy buttons. Needs the preference store, the scene manager
// and the application as services of `scene`.
void BuildStartScreen(engine::Scene& scene, const StartScreenSettings& settings);

}  // namespace rue
