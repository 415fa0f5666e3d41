/*
 * Launches the game twice over the same data folder and checks that accepting the terms is
 * remembered. Each launch builds its own platform services, registers the scenes and asks for the
 * start screen; taps go through the event system and may lead to another scene. Nothing but the
 * folder passes from the first launch to the second.
 */
#include "game/Scenes/GameScenes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "engine/Audio/AudioMixer.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Files/FileSystem.h"
#include "engine/Files/Files.h"
#include "engine/Platform/Application.h"
#include "engine/Prefs/Prefs.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/RectTransform.h"
#include "game/Audio/GameMixer.h"
#include "game/Generators/GeneratorsManager.h"
#include "tests/tools/Simulation/ShippedGameContent.h"

namespace rue {
namespace {

namespace fs = std::filesystem;

// One launch of the game as the application makes it, with its data folder.
class Launch {
public:
    // The setup callback is set before the first load, so that the start screen already finds the
    // preferences, mixer and application. LoadScene only requests the change; ApplyPendingLoad
    // carries it out.
    explicit Launch(const fs::path& folder) : prefs(engine::Files(posix, folder.string()), log) {
        ConfigureGameMixer(mixer, ShippedGameContent().Menus);
        scenes.SetSceneSetup([this](engine::Scene& scene) {
            scene.AttachService(prefs);
            scene.AttachService(mixer);
            scene.AttachService(application);
        });
        RegisterGameScenes(scenes, ShippedGameContent());
        scenes.LoadScene(SceneNames::StartScreen);
        scenes.ApplyPendingLoad();
    }

    void Tap(const std::string& name) {
        engine::Scene& scene = *scenes.Current();
        const auto* rect = scene.Find(name)->GetComponent<engine::RectTransform>();
        // The rectangle is in canvas units and the tap in screen pixels: at a scale of 2, a centre
        // of (100, 50) is tapped at (200, 100).
        const float scale = rect->RootCanvas()->ScaleFactor();
        engine::EventSystem::For(scene).Tap(rect->GetRect().Center() * scale);
        scene.Step(1.0f / 60.0f);
        // A scene change asked for by the tap happens here, so the scene reference above must not
        // be used after this call.
        scenes.ApplyPendingLoad();
    }

    engine::PosixFileSystem posix;
    engine::FakeClock clock{engine::Clock::UnixEpochTicks + 55 * 365LL * 86400 * 10'000'000};
    engine::MemoryLog log;
    engine::Prefs prefs;
    engine::AudioMixer mixer;
    engine::RecordingUrlOpener opener;
    engine::Application application{opener, log};
    // Declared last and so destroyed first, while the services attached to its scenes still exist.
    engine::SceneManager scenes{clock, log, 5};
};

class GameScenesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The random suffix keeps test processes that run at the same time out of each other's
        // folders.
        folder =
            fs::temp_directory_path() / ("rue-launch-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

TEST_F(GameScenesTest, TheFirstLaunchAsksForTheTermsAndTheNextOpensTheStreet) {
    {
        // The inner block ends the first launch before the second one opens the same folder.
        Launch first(folder);
        ASSERT_EQ(first.scenes.CurrentName(), SceneNames::StartScreen);
        first.scenes.Current()->Step(1.0f / 60.0f);
        first.Tap("TermsButton");
        EXPECT_EQ(first.opener.Opened().back(),
                  "https://" + ShippedGameContent().Menus.SiteHost + "/terms.shtml");
        first.Tap("AcceptButton");
        ASSERT_EQ(first.scenes.CurrentName(), SceneNames::Street);
        auto* street = dynamic_cast<LoadedGameScene*>(first.scenes.CurrentLoaded());
        ASSERT_NE(street, nullptr);
        EXPECT_EQ(street->Game().Generators().Count(), 12);
        EXPECT_EQ(street->GetScene().FindService<engine::Prefs>(), &first.prefs)
            << "the street reaches the same platform";
    }
    Launch second(folder);
    // The constructor asked for the start screen here too, yet with no tap and no step the street
    // is already current.
    EXPECT_EQ(second.scenes.CurrentName(), SceneNames::Street);
    EXPECT_TRUE(second.opener.Opened().empty());
}

}  // namespace
}  // namespace rue
