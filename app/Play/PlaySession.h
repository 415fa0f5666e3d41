#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "game/Scenes/GameScenes.h"

namespace rue {
class GameScene;
}
namespace rue::engine {
class FakeClock;
class Log;
class SceneManager;
}  // namespace rue::engine

namespace rue::app {

struct PlaySettings {
    std::optional<std::string> ContentDir;  // --content
    std::optional<std::string> DataDir;     // --data-dir; else the platform's folder
    bool StartScreen = true;                // false: straight to the street
    std::uint64_t Seed = 0;                 // 0: a fresh one every run
    bool Developer = false;                 // --developer: the save commands on screen
    std::string Ads;                        // --ads: changes to the simulated ads network
    // The wall clock starts at the real now and then moves only with the
    // frames' time, which the runner advances (headless runs: what a
    // number of frames shows does not depend on how fast they ran).
    bool FrameClock = false;
    // --clipboard: the clipboard starts with this file's text (scripted
    // runs that import a code).
    std::optional<std::string> ClipboardFile;
};

// Everything a windowed run of the game needs besides the window itself:
// the validated content, the data folder with the log, the preferences, the
// mixer, the application, and the scene manager with the start screen and
// the street.
class PlaySession {
public:
    // Reads the content (every error goes to stderr). Nothing, with a
    // one-line `error` and the exit status, when it cannot.
    static std::unique_ptr<PlaySession> Load(const PlaySettings& settings, const char* argv0,
                                             std::string& error, int& status);
    ~PlaySession();

    const std::filesystem::path& ContentPath() const;

    // Opens the data folder and makes the scene manager with the first scene
    // requested; false with `error` when the folder cannot be used.
    bool Start(std::string& error);

    engine::SceneManager& Scenes();
    engine::Log& GetLog();
    // The street while it is the running scene, else nullptr.
    GameScene* Game() const;
    // The clock the runner moves, with PlaySettings::FrameClock; else nullptr.
    engine::FakeClock* FrameClock();

private:
    struct State;
    explicit PlaySession(std::unique_ptr<State> state);
    std::unique_ptr<State> _state;
};

}  // namespace rue::app
