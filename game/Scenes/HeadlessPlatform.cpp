/*
 * Adds a preference store, an application and a mixer to a scene, each only if the scene has none,
 * so calling it again adds nothing.
 */
#include "game/Scenes/HeadlessPlatform.h"

#include "engine/Audio/AudioMixer.h"
#include "engine/Platform/Application.h"
#include "engine/Prefs/Prefs.h"
#include "engine/Scene/Scene.h"
#include "game/Audio/GameMixer.h"

namespace rue {

void AddMissingPlatformServices(engine::Scene& scene, const MenusContent& content) {
    if (scene.FindService<engine::Prefs>() == nullptr) {
        scene.AddService<engine::Prefs>(scene.GetLog());
    }
    if (scene.FindService<engine::Application>() == nullptr) {
        // The opener comes first because the application is constructed with it.
        auto& opener = scene.AddService<engine::RecordingUrlOpener>();
        scene.AddService<engine::Application>(opener, scene.GetLog());
    }
    if (scene.FindService<engine::AudioMixer>() == nullptr) {
        ConfigureGameMixer(scene.AddService<engine::AudioMixer>(), content);
    }
}

}  // namespace rue
