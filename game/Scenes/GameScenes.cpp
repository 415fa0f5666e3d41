/*
 * Registers the game's two scenes with the scene manager. The start screen is built into a scene
 * the manager passes in, while the street uses a factory because its scene lives inside a
 * LoadedGameScene.
 */
#include "game/Scenes/GameScenes.h"

#include <memory>

#include "engine/Audio/AudioMixer.h"
#include "engine/Scene/Scene.h"
#include "game/AcceptTerms/StartScreenScene.h"

namespace rue {

void RegisterGameScenes(engine::SceneManager& scenes, const GameContent& content) {
    scenes.Register(SceneNames::StartScreen, [&content](engine::Scene& scene) {
        StartScreenSettings settings;
        settings.GameScene = SceneNames::Street;
        settings.SiteHost = content.Menus.SiteHost;
        settings.Content = &content.Menus;
        // Looked up when the scene is built, not at registration.
        settings.Mixer = scene.FindService<engine::AudioMixer>();
        BuildStartScreen(scene, settings);
    });
    scenes.RegisterFactory(SceneNames::Street,
                           [&content](const engine::SceneManager::Context& context) {
                               return std::make_unique<LoadedGameScene>(content, context);
                           });
}

}  // namespace rue
