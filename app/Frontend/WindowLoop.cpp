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

WindowLoop::WindowLoop(Frontend& frontend, engine::SceneManager& scenes, const LoopOptions& options)
    : _frontend(frontend), _scenes(scenes), _options(options), _last(SDL_GetPerformanceCounter()) {}

bool WindowLoop::Step() {
    if (_finished || (_options.frames >= 0 && _frames >= _options.frames)) {
        return false;
    }
    _scenes.ApplyPendingLoad();
    engine::Scene* scene = _scenes.Current();
    if (scene == nullptr) {
        return false;
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    float frameTime = _options.fixedFrameTime;
    if (frameTime <= 0.0f) {
        // A stall (a dragged window, a breakpoint) counts as one long
        // frame at most, not a jump of the engine clock; a window nobody
        // sees steps seldom, and each of its steps counts in full.
        const double longest = _frontend.Seen() ? 0.1 : 2.0 * engine::FramePacer::IdleWait();
        frameTime = _frames == 0 ? 1.0f / 60.0f
                                 : static_cast<float>(std::clamp(
                                       static_cast<double>(now - _last) / frequency, 0.0, longest));
    }
    _last = now;
    _frontend.Prepare(*scene);
    scene->AdvanceTime(frameTime);
    _seconds += static_cast<double>(frameTime);
    if (_options.input != nullptr) {
        std::vector<engine::ScriptedInput> scripted;
        _options.input->Advance(_seconds, scripted);
        for (const engine::ScriptedInput& input : scripted) {
            _frontend.Play(input);
        }
    }
    if (!_frontend.ProcessEvents(*scene)) {
        _quitSent = true;  // closing the window sent it
        return false;
    }
    if (_options.stopRequested && _options.stopRequested()) {
        return false;
    }
    scene->RunFrame();
    if (_frontend.Seen()) {
        _frontend.Draw(*scene);
    }
    ++_frames;
    if (_options.afterFrame) {
        _options.afterFrame(*scene, _frames);
    }
    return true;
}

void WindowLoop::Finish() {
    if (_finished) {
        return;
    }
    _finished = true;
    // However the run ends, the game hears that the application quits (and
    // saves).
    if (!_quitSent) {
        if (engine::Scene* scene = _scenes.Current()) {
            scene->SendApplicationQuit();
        }
    }
}

std::int64_t RunWindowLoop(Frontend& frontend, engine::SceneManager& scenes,
                           const LoopOptions& options) {
    WindowLoop loop(frontend, scenes, options);
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    auto clock = [&] { return static_cast<double>(SDL_GetPerformanceCounter()) / frequency; };
    // Scripted runs (a fixed frame time) go as fast as they can; play keeps
    // to the frame cap, and to a few steps a second while nobody looks.
    const bool paced = options.fixedFrameTime <= 0.0f;
    while (loop.Step()) {
        if (!paced) {
            continue;
        }
        if (!frontend.Seen()) {
            frontend.WaitForEvents(engine::FramePacer::IdleWait());
        } else if (const double wait = frontend.Pacer().SecondsToNextFrame(clock()); wait > 0.0) {
            std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        }
    }
    loop.Finish();
    return loop.Frames();
}

}  // namespace rue::frontend
