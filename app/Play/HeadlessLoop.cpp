/*
 * Drives the current scene with a fixed time step and no waiting between frames. The given clock,
 * the scene's time and the script's time all move by the same step before the scene runs its
 * frame.
 */
#include "app/Play/HeadlessLoop.h"

#include "engine/Core/Clock.h"
#include "engine/Input/ScriptPlayer.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"
#include "engine/UI/Screen.h"

namespace rue::app {

std::int64_t RunHeadlessLoop(engine::SceneManager& scenes, const HeadlessLoopOptions& options) {
    double seconds = 0.0;
    std::int64_t frames = 0;
    while (frames < options.frames) {
        scenes.ApplyPendingLoad();
        engine::Scene* scene = scenes.Current();
        if (scene == nullptr) {
            break;
        }
        scene->Service<engine::Screen>().SetSize(options.width, options.height);
        if (options.clock != nullptr) {
            options.clock->AdvanceSeconds(static_cast<double>(options.frameTime));
        }
        scene->AdvanceTime(options.frameTime);
        seconds += static_cast<double>(options.frameTime);
        if (options.input != nullptr && !options.input->Frame(*scene, seconds)) {
            break;
        }
        scene->RunFrame();
        // A frame the script breaks off is not counted: stopped during the third, the run returns
        // 2.
        ++frames;
    }
    return frames;
}

}  // namespace rue::app
