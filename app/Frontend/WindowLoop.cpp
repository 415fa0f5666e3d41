#include "app/Frontend/WindowLoop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>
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
    auto clock = [&] { return static_cast<double>(SDL_GetPerformanceCounter()) / frequency; };
    // Scripted runs (a fixed frame time) go as fast as they can; play keeps
    // to the frame cap, and to a few steps a second while nobody looks.
    const bool paced = options.fixedFrameTime <= 0.0f;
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
            // frame at most, not a jump of the engine clock; a window nobody
            // sees steps seldom, and each of its steps counts in full.
            const double longest = frontend.Seen() ? 0.1 : 2.0 * engine::FramePacer::IdleWait();
            frameTime = frames == 0
                            ? 1.0f / 60.0f
                            : static_cast<float>(std::clamp(
                                  static_cast<double>(now - last) / frequency, 0.0, longest));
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
        const bool seen = frontend.Seen();
        if (seen) {
            frontend.Draw(*scene);
        }
        ++frames;
        if (options.afterFrame) {
            options.afterFrame(*scene, frames);
        }
        if (!paced) {
            continue;
        }
        if (!seen) {
            frontend.WaitForEvents(engine::FramePacer::IdleWait());
        } else if (const double wait = frontend.Pacer().SecondsToNextFrame(clock()); wait > 0.0) {
            std::this_thread::sleep_for(std::chrono::duration<double>(wait));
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
