#include "app/Play/PlaySession.h"

#include <cstdio>
#include <random>
#include <vector>

#include "app/Platform/SdlUrlOpener.h"
#include "app/Session/DataFolder.h"
#include "engine/Audio/AudioMixer.h"
#include "engine/Core/Clock.h"
#include "engine/Platform/Application.h"
#include "engine/Prefs/Prefs.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"
#include "game/AcceptTerms/StartScreenScene.h"
#include "game/Audio/GameMixer.h"
#include "game/Content/ContentDirectory.h"
#include "game/Manager/Manager.h"
#include "game/Scenes/GameContent.h"
#include "game/Scenes/GameScene.h"
#include "game/Scenes/SessionSettings.h"

namespace rue::app {
namespace {

// Whether the scene runs a session manager, which loads the saved game (or
// sets up a new one) itself.
bool HasSession(const engine::Scene& scene) {
    for (const auto& object : scene.Objects()) {
        if (object && object->GetComponent<Manager>() != nullptr) {
            return true;
        }
    }
    return false;
}

class LoadedGame final : public engine::SceneManager::Loaded {
public:
    LoadedGame(const GameContent& content, const engine::SceneManager::Context& context)
        : _game(content, context.clock, context.seed, &context.log, context.Setup) {
        if (!HasSession(_game.Scene())) {
            StartNewGame(_game);
        }
    }
    engine::Scene& GetScene() override { return _game.Scene(); }
    GameScene& Game() { return _game; }

private:
    GameScene _game;
};

}  // namespace

struct PlaySession::State {
    PlaySettings settings;
    ContentDirectory directory;
    GameContent content;
    engine::SystemClock clock;
    std::unique_ptr<DataFolder> folder;
    std::unique_ptr<engine::Prefs> prefs;
    engine::AudioMixer mixer;
    SdlUrlOpener opener;
    std::unique_ptr<engine::Application> application;
    std::unique_ptr<engine::SceneManager> scenes;
};

PlaySession::PlaySession(std::unique_ptr<State> state) : _state(std::move(state)) {}
PlaySession::~PlaySession() {
    // Scenes go first: their components point at everything else.
    if (_state) {
        _state->scenes.reset();
    }
}

std::unique_ptr<PlaySession> PlaySession::Load(const PlaySettings& settings, const char* argv0,
                                               std::string& error, int& status) {
    auto state = std::make_unique<State>();
    state->settings = settings;
    const auto directory = FindContentDirectory(settings.ContentDir, ExecutableDirectory(argv0),
                                                SourceDirectory(), error);
    if (!directory) {
        status = 2;
        return nullptr;
    }
    state->directory = *directory;
    std::vector<std::string> errors;
    auto content = LoadGameContent(*directory, errors);
    if (!content) {
        for (const std::string& line : errors) {
            std::fprintf(stderr, "%s\n", line.c_str());
        }
        error = "the content has errors (rue check-content lists them)";
        status = 2;
        return nullptr;
    }
    state->content = std::move(*content);
    try {
        ConfigureGameMixer(state->mixer, state->content.Menus);
    } catch (const std::exception& e) {
        error = std::string("the mixer layout: ") + e.what();
        status = 2;
        return nullptr;
    }
    return std::unique_ptr<PlaySession>(new PlaySession(std::move(state)));
}

const std::filesystem::path& PlaySession::ContentPath() const {
    return _state->directory.Path;
}

bool PlaySession::Start(std::string& error) {
    State& s = *_state;
    s.folder = DataFolder::Open(s.settings.DataDir, s.clock, error);
    if (!s.folder) {
        return false;
    }
    engine::Log& log = s.folder->GetLog();
    s.prefs = std::make_unique<engine::Prefs>(s.folder->GetFiles(), log);
    s.application = std::make_unique<engine::Application>(s.opener, log);
    const std::uint64_t seed = s.settings.Seed != 0 ? s.settings.Seed : std::random_device{}();
    s.scenes = std::make_unique<engine::SceneManager>(s.clock, log, seed);
    s.scenes->SetSceneSetup([&s](engine::Scene& scene) {
        scene.AttachService(*s.prefs);
        scene.AttachService(s.mixer);
        scene.AttachService(*s.application);
        // The street loads and saves the game in the data folder.
        UseSession(scene, SessionSettings{&s.folder->GetFiles(), s.settings.Developer});
    });
    StartScreenSettings start;
    start.GameScene = StreetScene;
    start.SiteHost = s.content.Menus.SiteHost;
    start.Content = &s.content.Menus;
    start.Mixer = &s.mixer;
    s.scenes->Register(StartScene,
                       [start](engine::Scene& scene) { BuildStartScreen(scene, start); });
    const GameContent* content = &s.content;
    s.scenes->RegisterFactory(StreetScene, [content](const engine::SceneManager::Context& context) {
        return std::make_unique<LoadedGame>(*content, context);
    });
    s.scenes->LoadScene(s.settings.StartScreen ? StartScene : StreetScene);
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
    auto* loaded = dynamic_cast<LoadedGame*>(_state->scenes->CurrentLoaded());
    return loaded ? &loaded->Game() : nullptr;
}

}  // namespace rue::app
