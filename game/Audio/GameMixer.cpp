/*
 * Creates the groups that are missing, then exposes each setting's volume parameter on its group,
 * which must exist by that point.
 */
#include "game/Audio/GameMixer.h"

#include "engine/Audio/AudioMixer.h"

namespace rue {

void ConfigureGameMixer(engine::AudioMixer& mixer, const MenusContent& content) {
    for (const char* group : {MixerGroups::Music, MixerGroups::Effects}) {
        // Looking first keeps a group that is already there, so none is added twice.
        if (mixer.FindGroup(group) == nullptr) {
            mixer.AddGroup(group);
        }
    }
    for (const VolumeContent& volume : content.Volumes) {
        if (mixer.FindGroup(volume.Group) == nullptr) {
            mixer.AddGroup(volume.Group);
        }
        mixer.ExposeVolume(volume.MixerParameter, volume.Group);
    }
}

}  // namespace rue
