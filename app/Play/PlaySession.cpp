/*
 * Builds a game run in two stages. Load reads and checks the content and sets up the mixer,
 * touching no data folder; Start then opens that folder and makes the preferences, the application
 * and the scene manager from it. Both stages fill one heap-held State, which the scene setup
 * callback refers to, so scenes find their services there. Scenes and GetLog need a Start that
 * succeeded.
 */
#include "app/Play/PlaySession.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

#include "app/Platform/SdlClipboard.h"
#include "app/Platform/SdlUrlOpener.h"
#include "app/Session/CommandContent.h"
#include "app/Session/DataFolder.h"
#include "engine/Audio/AudioMixer.h"
#include "engine/Core/Clock.h"
#include "engine/Platform/Application.h"
#include "engine/Prefs/Prefs.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Text/Culture.h"
#include "game/Ads/AdsSettings.h"
#include "game/Audio/GameMixer.h"
#include "game/Content/ContentDirectory.h"
#include "game/Scenes/GameContent.h"
#include "game/Scenes/GameScene.h"
#include "game/Scenes/GameScenes.h"
#include "game/Scenes/SessionSettings.h"

namespace rue::app {

struct PlaySession::State {
    PlaySettings settings;
    ContentDirectory directory;
    GameContent content;
    AdsSettings ads;
    engine::SystemClock systemClock;
    engine::FakeClock frameClock;
    // Points at a sibling member, so a State must stay where it was made; the session moves only
    // the unique_ptr that holds it.
    const engine::Clock* clock = &systemClock;
    std::unique_ptr<DataFolder> folder;
    std::unique_ptr<engine::Prefs> prefs;
    engine::AudioMixer mixer;
    engine::Culture culture;
    SdlUrlOpener opener;
    SdlClipboard clipboard;
    std::unique_ptr<engine::Application> application;
    std::unique_ptr<engine::SceneManager> scenes;
};

PlaySession::PlaySession(std::unique_ptr<State> state) : _state(std::move(state)) {}
PlaySession::~PlaySession() {
    // Scenes go first: their components point at everything else.
    if (_state) {
        // The manager also holds references to the clock and the log, which are still alive at
        // this point.
        _state->scenes.reset();
    }
}

std::unique_ptr<PlaySession> PlaySession::Load(const PlaySettings& settings, const char* argv0,
                                               std::string& error, int& status) {
    auto state = std::make_unique<State>();
    state->settings = settings;
    if (settings.FrameClock) {
        // The frame clock takes the real time once, here, and afterwards moves only when the
        // runner advances it through FrameClock().
        state->frameClock.Set(state->systemClock.NowTicks());
        state->clock = &state->frameClock;
    }
    auto content = LoadCommandContent(settings.ContentDir, settings.Ads, argv0, error);
    if (!content) {
        status = ContentErrorStatus;
        return nullptr;
    }
    state->directory = std::move(content->Directory);
    state->content = std::move(content->Game);
    state->ads = std::move(content->Ads);
    try {
        // Has to follow the moves above, because the layout is read from the menus now held in the
        // state. A throw becomes an ordinary content error with the same exit status.
        ConfigureGameMixer(state->mixer, state->content.Menus);
    } catch (const std::exception& e) {
        error = std::string("the mixer layout: ") + e.what();
        status = ContentErrorStatus;
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<PlaySession>(new PlaySession(std::move(state)));
}

const std::filesystem::path& PlaySession::ContentPath() const {
    return _state->directory.Path;
}

bool PlaySession::Start(std::string& error) {
    State& s = *_state;
    // Comes first because the log and the files that the rest of Start hands out belong to the
    // folder.
    s.folder = DataFolder::Open(s.settings.DataDir, *s.clock, error);
    if (!s.folder) {
        return false;
    }
    if (s.settings.ClipboardFile) {
        // Binary mode keeps the file's bytes as they are, line ends included.
        std::ifstream in(*s.settings.ClipboardFile, std::ios::binary);
        if (!in) {
            error = "cannot read " + *s.settings.ClipboardFile;
            return false;
        }
        s.clipboard.SetText(
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }
    engine::Log& log = s.folder->GetLog();
    s.culture = engine::Culture::FromProcessLocale();
    s.prefs = std::make_unique<engine::Prefs>(s.folder->GetFiles(), log);
    s.application = std::make_unique<engine::Application>(s.opener, log);
    // Zero stands for "no seed given" and draws a fresh one; a seed of 7 is passed on as 7, which
    // lets a run be repeated.
    const std::uint64_t seed = s.settings.Seed != 0 ? s.settings.Seed : std::random_device{}();
    s.scenes = std::make_unique<engine::SceneManager>(*s.clock, log, seed);
    // The callback is kept by the manager beyond this call. Capturing `s` by reference is sound
    // because it names the heap-held State, not a local of Start.
    s.scenes->SetSceneSetup([&s](engine::Scene& scene) {
        scene.AttachService(*s.prefs);
        // Every amount on screen writes its decimals the device's way.
        scene.AttachService(s.culture);
        scene.AttachService(s.mixer);
        scene.AttachService(*s.application);
        // Export and Import of save codes go through the clipboard.
        scene.AttachService<engine::Clipboard>(s.clipboard);
        // The street shows rewarded videos through the simulated ads network.
        scene.AttachService(s.ads);
        // The street loads and saves the game in the data folder.
        UseSession(scene, SessionSettings{&s.folder->GetFiles(), s.settings.Developer});
    });
    RegisterGameScenes(*s.scenes, s.content);
    // Only requests the scene; the loop's ApplyPendingLoad makes the switch before the first
    // frame.
    s.scenes->LoadScene(s.settings.StartScreen ? SceneNames::StartScreen : SceneNames::Street);
    return true;
}

engine::SceneManager& PlaySession::Scenes() {
    return *_state->scenes;
}

engine::Log& PlaySession::GetLog() {
    return _state->folder->GetLog();
}

GameScene* PlaySession::Game() const {
    if (!_state->scenes) {
        return nullptr;
    }
    // The cast gives null both when no scene is loaded and when the loaded one is of another kind,
    // such as the start screen.
    auto* loaded = dynamic_cast<LoadedGameScene*>(_state->scenes->CurrentLoaded());
    return loaded ? &loaded->Game() : nullptr;
}

engine::FakeClock* PlaySession::FrameClock() {
    return _state->settings.FrameClock ? &_state->frameClock : nullptr;
}

}  // namespace rue::app
