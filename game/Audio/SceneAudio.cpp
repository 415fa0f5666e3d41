/*
 * Assembles the audio objects of a scene: one object carries the components that restore
 * remembered settings, and a child of it plays the music. The mixer should already have been laid
 * out by ConfigureGameMixer, because the volume parameters and the music group are looked up by
 * name.
 */
#include "game/Audio/SceneAudio.h"

#include "engine/Audio/AudioMixer.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "game/Audio/GameMixer.h"
#include "game/Audio/LoadAudioVolume.h"
#include "game/Audio/MusicPlayer.h"
#include "game/Audio/StreetTune.h"
#include "game/UI/LoadBatterySaver.h"
#include "game/UI/LoadNotation.h"

namespace rue {

engine::GameObject& AddSceneAudio(engine::Transform& parent, const MenusContent& content,
                                  engine::AudioMixer& mixer) {
    engine::Scene& scene = parent.GetGameObject().GetScene();
    engine::GameObject& audio = scene.CreateGameObject("Audio", &parent);
    // One loader is added per volume setting, so the object carries several components of the same
    // type, each with its own parameter and preference key.
    for (const VolumeContent& volume : content.Volumes) {
        audio.AddComponent<LoadAudioVolume>(mixer, volume.MixerParameter, volume.PrefsKey,
                                            volume.DefaultVolume);
    }
    audio.AddComponent<LoadBatterySaver>();
    audio.AddComponent<LoadNotation>();
    engine::GameObject& music = scene.CreateGameObject("Music", &audio.GetTransform());
    // The source goes on before the MusicPlayer, whose Awake looks for one on the same object and
    // throws if there is none.
    auto& source = music.AddComponent<engine::AudioSource>();
    source.SetOutputGroup(mixer.FindGroup(MixerGroups::Music));
    music.AddComponent<MusicPlayer>(MakeStreetTune());
    return audio;
}

}  // namespace rue
