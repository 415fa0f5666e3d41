#pragma once

#include "engine/Scene/SceneManager.h"
#include "game/Scenes/GameContent.h"
#include "game/Scenes/GameScene.h"

namespace rue {

// The names the game's scenes are loaded by.
struct SceneNames {
    static constexpr const char* StartScreen = "StartScreen";
    static constexpr const char* Street = "Street";
};

// The game scene as the scene manager runs it: the scene with the data
// assets it owns.
class LoadedGameScene final : public engine::SceneManager::Loaded {
public:
    LoadedGameScene(const GameContent& content, const engine::SceneManager::Context& context)
        : _game(content, context.clock, context.seed, &context.log, context.Setup) {}
    engine::Scene& GetScene() override { return _game.Scene(); }
    GameScene& Game() { return _game; }

private:
    GameScene _game;
};

// Registers the start screen and the street with `scenes`. The application
// sets the scene setup that attaches its services (the preference store,
// the mixer, the application, the data folder...) to every scene. `content`
// must outlive the manager's scenes.
void RegisterGameScenes(engine::SceneManager& scenes, const GameContent& content);

}  // namespace rue
