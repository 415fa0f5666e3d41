#pragma once

#include "game/UI/MenusContent.h"

namespace rue::engine {
class Scene;
}

namespace rue {

// Gives a game scene that runs without the application (tests, simulations,
// benchmarks) what the application would otherwise attach: a preference
// store kept in memory, an application whose web pages are only recorded,
// and a mixer laid out for the game. Services already there are kept, so the
// playing game is untouched and headless runs never write the player's
// settings or start a browser.
void AddMissingPlatformServices(engine::Scene& scene, const MenusContent& content);

}  // namespace rue
