/*
 * Finds the scene's level-of-detail service, or adds one wired to the scene's view watch and
 * clock.
 */
#include "engine/Render/DetailLevels.h"

#include "engine/Scene/Scene.h"

namespace rue::engine {

DetailLevels& DetailLevels::Of(Scene& scene) {
    if (DetailLevels* found = scene.FindService<DetailLevels>()) {
        return *found;
    }
    return scene.AddService<DetailLevels>(scene.Service<ViewWatch>(), scene.GetTime());
}

}  // namespace rue::engine
