/*
 * Runs the game headless so that layout tests can look at it and touch it. The constructor wires
 * the services into the scene setup, loads the start screen or the street and runs two frames;
 * from then on Frames and Play drive the headless loop on the caller's clock at the window's size.
 * Tap and Wheel go through Play, which finds an element in a dump of that moment and plays one
 * script line at its point. Destruction sends the quit message before the scenes go, so that a
 * later game can open the same folder.
 */
#include "tests/layout/LayoutGame.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/Frontend/FontSet.h"
#include "app/Frontend/FontTextMeasure.h"
#include "app/Play/HeadlessLoop.h"
#include "engine/Input/ScriptPlayer.h"
#include "engine/Render/Camera.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Screen.h"
#include "game/Ads/AdsSettingsLoader.h"
#include "game/Audio/GameMixer.h"
#include "game/Content/ContentDirectory.h"
#include "game/Scenes/GameScenes.h"
#include "game/Scenes/SessionSettings.h"
#include "tests/tools/Simulation/ShippedGameContent.h"

namespace rue::testing {
namespace {

// Loaded on the first call and kept for the whole process, so the games of a test run share one
// set. The log comes first because the fonts are built with it.
const frontend::FontSet& Fonts() {
    static engine::StderrLog log;
    static const frontend::FontSet fonts(frontend::FontSet::DefaultFontDir, log,
                                         frontend::FontSet::Use::MeasureOnly);
    return fonts;
}

// A failed load is recorded as a test failure, yet default settings are returned so that the
// constructor can carry on.
AdsSettings ShippedAds() {
    const ContentDirectory directory{std::filesystem::path(RUE_SOURCE_DIR) / "content", "content"};
    std::vector<std::string> errors;
    auto settings = LoadAdsSettings(directory, "", errors);
    EXPECT_TRUE(settings) << (errors.empty() ? "" : errors.front());
    return settings ? *settings : AdsSettings{};
}

}  // namespace

LayoutGame::LayoutGame(const ScreenShape& shape, const std::string& folder,
                       engine::FakeClock& clock, bool startScreen, const GameContent* content)
    : _shape(shape),
      _clock(clock),
      _files(_faulty, folder),
      _prefs(_files, _log),
      _ads(ShippedAds()) {
    ConfigureGameMixer(_mixer, ShippedGameContent().Menus);
    _scenes = std::make_unique<engine::SceneManager>(_clock, _log, 3);
    // Must be set before LoadScene, or the scene would load without its size and services.
    _scenes->SetSceneSetup([this](engine::Scene& scene) {
        auto& screen = scene.Service<engine::Screen>();
        screen.SetSize(_shape.width, _shape.height);
        // The origin is the left and bottom inset, and the size is what remains: 1920x1080 with 80
        // left and 30 at the bottom gives 80, 30, 1840, 1050.
        screen.SetSafeArea({_shape.left, _shape.bottom,
                            static_cast<float>(_shape.width) - _shape.left - _shape.right,
                            static_cast<float>(_shape.height) - _shape.bottom - _shape.top});
        scene.AttachService(_prefs);
        scene.AttachService(_mixer);
        scene.AttachService(_application);
        scene.AttachService(_ads);
        scene.AttachService<engine::Clipboard>(_clipboard);
        UseSession(scene, SessionSettings{&_files, false});
    });
    RegisterGameScenes(*_scenes, content != nullptr ? *content : ShippedGameContent());
    _scenes->LoadScene(startScreen ? SceneNames::StartScreen : SceneNames::Street);
    Frames(2);
}

LayoutGame::~LayoutGame() {
    // Quit goes out while the scene, preferences and files still exist, so handlers can still use
    // them.
    if (engine::Scene* scene = _scenes->Current()) {
        scene->SendApplicationQuit();
    }
    _scenes.reset();
}

engine::Scene& LayoutGame::Scene() {
    return *_scenes->Current();
}

GameScene& LayoutGame::Game() {
    auto* loaded = dynamic_cast<LoadedGameScene*>(_scenes->CurrentLoaded());
    EXPECT_NE(loaded, nullptr) << "the street is not running";
    return loaded->Game();
}

void LayoutGame::Frames(int frames) {
    app::HeadlessLoopOptions options;
    options.frames = frames;
    options.width = _shape.width;
    options.height = _shape.height;
    options.clock = &_clock;
    app::RunHeadlessLoop(*_scenes, options);
}

void LayoutGame::Play(std::string_view pathEnd, const std::string& verb, const std::string& rest,
                      int frames) {
    // A fresh dump for each step makes the point follow the current layout. A failed ASSERT leaves
    // only this method; the calling test runs on.
    const engine::UIDump dump = engine::DumpUI(Scene());
    const engine::DumpedElement* element = dump.Find(pathEnd);
    ASSERT_NE(element, nullptr) << "nothing on screen called " << pathEnd;
    const engine::Vector2 point = engine::ScriptPoint(dump, *element);
    // A wheel turn of -60 at (270, 480) becomes "at 0 wheel 270.000000 480.000000 -60.000000".
    const std::string step =
        "at 0 " + verb + " " + std::to_string(point.x) + " " + std::to_string(point.y) + rest;
    std::string error;
    auto script = engine::InputScript::Parse(step, "step", error);
    ASSERT_TRUE(script) << error;
    engine::ScriptPlayer player(std::move(*script));
    app::HeadlessLoopOptions options;
    options.frames = frames;
    options.width = _shape.width;
    options.height = _shape.height;
    options.clock = &_clock;
    options.input = &player;
    app::RunHeadlessLoop(*_scenes, options);
}

void LayoutGame::Tap(std::string_view pathEnd) {
    Play(pathEnd, "tap", "", 10);
}

void LayoutGame::Wheel(std::string_view pathEnd, float notches) {
    // A list glides on after the turn; it has settled a second later.
    Play(pathEnd, "wheel", " " + std::to_string(notches), 30);
}

void LayoutGame::LookAtShop(int index) {
    // The position comes from the shipped content even when the game was given its own, so such
    // content must keep the shops where they are. Only x changes; the camera keeps its height and
    // depth.
    const float x = ShippedGameContent().Street.Shops[static_cast<std::size_t>(index)].Position.x;
    engine::Camera* camera = engine::Camera::Main(Scene());
    ASSERT_NE(camera, nullptr);
    engine::Vector3 position = camera->GetTransform().Position();
    position.x = x;
    camera->GetTransform().SetPosition(position);
    Frames(45);
}

engine::UIDump LayoutGame::Dump() {
    const frontend::FontTextMeasure measure(Fonts());
    return engine::DumpUI(Scene(), &measure);
}

}  // namespace rue::testing
