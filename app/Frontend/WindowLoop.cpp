#include "app/Frontend/WindowLoop.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "app/Frontend/Frontend.h"
#include "engine/Input/InputScript.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"

namespace rue::frontend {

std::int64_t RunWindowLoop(Frontend& frontend, engine::SceneManager& scenes,
                           const LoopOptions& options) {
    std::int64_t frames = 0;
    double seconds = 0.0;
    std::vector<engine::ScriptedInput> scripted;
    bool quitSent = false;
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    while (options.frames < 0 || frames < options.frames) {
        scenes.ApplyPendingLoad();
        engine::Scene* scene = scenes.Current();
        if (scene == nullptr) {
            break;
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        float frameTime = options.fixedFrameTime;
        if (frameTime <= 0.0f) {
            // A stall (a dragged window, a breakpoint) counts as one long
            // frame at most, not a jump of the engine clock.
            frameTime = frames == 0
                            ? 1.0f / 60.0f
                            : std::clamp(static_cast<float>((now - last) / frequency), 0.0f, 0.1f);
        }
        last = now;
        frontend.Prepare(*scene);
        scene->AdvanceTime(frameTime);
        seconds += static_cast<double>(frameTime);
        if (options.input != nullptr) {
            scripted.clear();
            options.input->Advance(seconds, scripted);
            for (const engine::ScriptedInput& input : scripted) {
                frontend.Play(input);
            }
        }
        const bool open = frontend.ProcessEvents(*scene);
        if (!open) {
            quitSent = true;  // closing the window sent it
            break;
        }
        if (options.stopRequested && options.stopRequested()) {
            break;
        }
        scene->RunFrame();
        frontend.Draw(*scene);
        ++frames;
        if (options.afterFrame) {
            options.afterFrame(*scene, frames);
        }
    }
    // However the run ends, the game hears that the application quits (and
    // saves).
    if (!quitSent) {
        if (engine::Scene* scene = scenes.Current()) {
            scene->SendApplicationQuit();
        }
    }
    return frames;
}

}  // namespace rue::frontend
