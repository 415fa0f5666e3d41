/*
 * Drives the start screen headless and checks when it gives way to the street. A Launch builds its
 * own preferences, log and scene manager over a folder, so a second Launch on the same folder
 * reads what the first one stored there. Asking for a scene and loading it are separate steps: a
 * tapped button only makes the request during a frame, and ApplyPendingLoad carries it out. Tap
 * therefore steps the scene before it applies the load, and the tests read the manager's current
 * scene afterwards.
 */
#include "game/AcceptTerms/StartScreenScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Files/FileSystem.h"
#include "engine/Files/Files.h"
#include "engine/Platform/Application.h"
#include "engine/Prefs/Prefs.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Screen.h"

namespace rue {
namespace {

namespace fs = std::filesystem;

// One launch of the app as far as the start screen goes: the preference
// store read afresh from the data folder, the start screen and a stand-in
// street.
class Launch {
public:
    explicit Launch(const fs::path& folder) : prefs(engine::Files(posix, folder.string()), log) {
        // Has to be in place before the load below, so that the start screen finds the preferences
        // and the application when it is built. Both objects belong to the Launch and are attached
        // by reference.
        manager.SetSceneSetup([this](engine::Scene& scene) {
            scene.AttachService(prefs);
            scene.AttachService(application);
        });
        manager.Register("StartScreen", [](engine::Scene& scene) {
            BuildStartScreen(scene, {"Street", "maker.example"});
        });
        manager.Register("Street", [](engine::Scene& scene) { scene.CreateGameObject("Shops"); });
        manager.LoadScene("StartScreen");
        manager.ApplyPendingLoad();
    }

    // Taps the middle of the named element, then lets a frame run and any
    // load it asked for happen.
    void Tap(const std::string& name) {
        engine::Scene& scene = *manager.Current();
        engine::GameObject* object = scene.Find(name);
        ASSERT_NE(object, nullptr) << name;
        const auto* rect = object->GetComponent<engine::RectTransform>();
        const float scale = rect->RootCanvas()->ScaleFactor();
        // The rectangle is in canvas units while the tap is in screen pixels, hence the scale:
        // with a factor of 2, a centre at (100, 50) is tapped at (200, 100).
        engine::EventSystem::For(scene).Tap(rect->GetRect().Center() * scale);
        scene.Step(1.0f / 60.0f);
        manager.ApplyPendingLoad();
    }

    // A window that is missing counts as not shown, just like one that is there but inactive.
    bool WindowShown() const {
        const engine::GameObject* window = manager.Current()->Find("TermsWindow");
        return window != nullptr && window->ActiveInHierarchy();
    }

    // Members are built in this order and destroyed in reverse. The preferences take the file
    // system and the log, the application takes the opener and the log, and the manager takes the
    // clock and the log, so each of them has to stay below what it is given.
    engine::PosixFileSystem posix;
    engine::FakeClock clock;
    engine::MemoryLog log;
    engine::Prefs prefs;
    engine::RecordingUrlOpener opener;
    engine::Application application{opener, log};
    engine::SceneManager manager{clock, log, 1};
};

class StartScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The random number keeps test runs that share the temporary folder out of each other's
        // preferences.
        folder =
            fs::temp_directory_path() / ("rue-start-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

TEST_F(StartScreenTest, FirstLaunchAsksAndTheNextGoesStraightToTheStreet) {
    {
        // The inner block ends this launch before the next one begins, so the acceptance can only
        // reach the second launch through the folder.
        Launch first(folder);
        ASSERT_EQ(first.manager.CurrentName(), "StartScreen");
        first.manager.Current()->Step(1.0f / 60.0f);
        EXPECT_TRUE(first.WindowShown());

        first.Tap("TermsButton");
        first.Tap("PolicyButton");
        // The addresses come in the order of the taps, and reading them neither accepts the terms
        // nor closes the window.
        EXPECT_EQ(first.opener.Opened(),
                  (std::vector<std::string>{"https://maker.example/terms.shtml",
                                            "https://maker.example/policy.shtml"}));
        EXPECT_EQ(first.manager.CurrentName(), "StartScreen");
        EXPECT_TRUE(first.WindowShown());

        first.Tap("AcceptButton");
        EXPECT_EQ(first.manager.CurrentName(), "Street");
        EXPECT_EQ(first.prefs.GetInt("Terms"), 1);
    }
    Launch second(folder);
    // No frame has been stepped here, so the start screen asked for the street while it was being
    // loaded. The log line proves that it was loaded first and not skipped.
    EXPECT_EQ(second.manager.CurrentName(), "Street");
    EXPECT_TRUE(second.log.Contains("Scene 'StartScreen' loaded"));
}

TEST_F(StartScreenTest, TappingBesideTheButtonsDoesNotAccept) {
    Launch launch(folder);
    // This reference is used only up to ApplyPendingLoad, since a load would replace the scene
    // behind it.
    engine::Scene& scene = *launch.manager.Current();
    engine::EventSystem::For(scene).Tap({20.0f, 20.0f});  // the dimmed backdrop
    scene.Step(1.0f / 60.0f);
    launch.manager.ApplyPendingLoad();
    EXPECT_EQ(launch.manager.CurrentName(), "StartScreen");
    // Looks for the key and not its value, so even a stored refusal would fail here.
    EXPECT_FALSE(launch.prefs.HasKey("Terms"));
}

}  // namespace
}  // namespace rue
