/*
 * Registers the session settings as a service of the given scene.
 */
#include "game/Scenes/SessionSettings.h"

#include "engine/Scene/Scene.h"

namespace rue {

void UseSession(engine::Scene& scene, const SessionSettings& settings) {
    scene.AddService<SessionSettings>(settings);
}

}  // namespace rue
