#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Audio/AudioMixer.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Files/FileSystem.h"
#include "engine/Files/Files.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/Clipboard.h"
#include "engine/Prefs/Prefs.h"
#include "engine/Scene/SceneManager.h"
#include "engine/UI/UIDump.h"
#include "game/Ads/AdsSettings.h"
#include "game/Scenes/GameScene.h"
#include "tests/support/FaultInjectingFileSystem.h"

namespace rue::testing {

// A window's size and the part of it a phone leaves free (its notch, its
// rounded corners and system bars), as fractions of the side they take.
struct ScreenShape {
    int width = 540;
    int height = 960;
    // Insets in pixels: left, bottom, right, top.
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    std::string Name() const { return std::to_string(width) + "x" + std::to_string(height); }
};

// The game as the application runs it, headless on a screen of a given
// shape: the start screen or the street, with the preferences, mixer,
// application, ads and a data folder (whose file operations can be made to
// fail), the wall clock moving with the frames. It is looked at through
// the UI dump, with the renderer's own fonts, and tapped through scripts
// of input, as a player's hand would.
class LayoutGame {
public:
    // `folder` holds the data; it must outlive the game. The clock is the
    // caller's, so a later game can open the same folder hours later. The
    // content is the shipped one unless given (it must outlive the game).
    LayoutGame(const ScreenShape& shape, const std::string& folder, engine::FakeClock& clock,
               bool startScreen = false, const GameContent* content = nullptr);
    ~LayoutGame();

    engine::Scene& Scene();
    // The street, once it runs.
    GameScene& Game();
    engine::FaultInjectingFileSystem& FileSystem() { return _faulty; }
    engine::MemoryClipboard& Clipboard() { return _clipboard; }

    void Frames(int frames);
    // Taps the centre of the topmost element whose path ends with
    // `pathEnd`, found in a dump, and lets a few frames pass.
    void Tap(std::string_view pathEnd);
    // Turns the wheel `notches` (negative: towards the player, down a list)
    // over the topmost element whose path ends with `pathEnd`.
    void Wheel(std::string_view pathEnd, float notches);
    // Moves the main camera in front of a shop (0 to 11) and lets the
    // panels settle.
    void LookAtShop(int index);
    engine::UIDump Dump();

private:
    // Plays one step of a script at the centre of an element ("tap",
    // "wheel" with " DY" after the point), then `frames` frames.
    void Play(std::string_view pathEnd, const std::string& verb, const std::string& rest,
              int frames);

    ScreenShape _shape;
    engine::FakeClock& _clock;
    engine::MemoryLog _log;
    engine::PosixFileSystem _posix;
    engine::FaultInjectingFileSystem _faulty{_posix};
    engine::Files _files;
    engine::Prefs _prefs;
    engine::AudioMixer _mixer;
    engine::RecordingUrlOpener _opener;
    engine::Application _application{_opener, _log};
    AdsSettings _ads;
    engine::MemoryClipboard _clipboard;
    std::unique_ptr<engine::SceneManager> _scenes;
};

}  // namespace rue::testing
