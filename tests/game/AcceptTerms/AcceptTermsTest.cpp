/*
 * Checks that the start screen asks for acceptance of the terms until it has been given, and goes
 * straight to the game from then on. Each Launch stands for one run of the app over a data folder,
 * so two of them on the same folder show what survives a restart. The answer is kept in the
 * preferences under one key, which the start screen reads as it loads. Scene changes are requested
 * first and happen when ApplyPendingLoad is called.
 */
#include "game/AcceptTerms/AcceptTerms.h"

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
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"

namespace rue {
namespace {

namespace fs = std::filesystem;

// One launch of the app: a fresh preference store read from the data folder,
// and a scene manager that knows the start screen and the game.
class Launch {
public:
    explicit Launch(const fs::path& dataFolder)
        : prefs(engine::Files(posix, dataFolder.string()), log) {
        // The setup and both builders must be in place before the first load, since they attach
        // the services and fill the scene. They capture this object's address, so a Launch must
        // stay where it was made.
        manager.SetSceneSetup([this](engine::Scene& scene) {
            scene.AttachService(prefs);
            scene.AttachService(application);
        });
        manager.Register("StartScreen", [this](engine::Scene& scene) {
            engine::GameObject& window = scene.CreateGameObject("TermsWindow");
            // Starts hidden, so a test that finds it active knows the terms component opened it.
            window.SetActive(false);
            terms = &scene.CreateGameObject("Terms").AddComponent<AcceptTerms>("Street", &window,
                                                                               "maker.example");
            termsWindow = &window;
        });
        manager.Register("Street", [](engine::Scene& scene) { scene.CreateGameObject("Street"); });
        manager.LoadScene("StartScreen");
        // With acceptance already stored, this one call goes through the start screen and on to
        // the game.
        manager.ApplyPendingLoad();
    }

    // The order of the members matters. The preferences are built from the log and the file
    // system, and the application from the opener, so those come first. The manager comes after
    // the services its scenes use, so it is destroyed before them.
    engine::FakeClock clock;
    engine::MemoryLog log;
    engine::PosixFileSystem posix;
    engine::Prefs prefs;
    engine::RecordingUrlOpener opener;
    engine::Application application{opener, log};
    engine::SceneManager manager{clock, log, 1};
    // Both pointers refer to objects of the start screen, so they are for use while that scene is
    // the current one.
    AcceptTerms* terms = nullptr;
    engine::GameObject* termsWindow = nullptr;
};

class AcceptTermsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A random suffix keeps test runs on the same machine out of each other's stored
        // preferences.
        folder =
            fs::temp_directory_path() / ("rue-terms-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    engine::PosixFileSystem posix;
    fs::path folder;
};

TEST_F(AcceptTermsTest, AskedOnceThenStraightToTheStreet) {
    {
        // The inner block ends the first launch before the second one reads the folder, as a real
        // restart would.
        Launch first(folder);
        ASSERT_EQ(first.manager.CurrentName(), "StartScreen");
        EXPECT_TRUE(first.termsWindow->ActiveSelf());

        first.terms->ClickOnTerms();
        first.terms->ClickOnPolicy();
        EXPECT_EQ(first.opener.Opened(),
                  (std::vector<std::string>{"https://maker.example/terms.shtml",
                                            "https://maker.example/policy.shtml"}));
        // Carries out any scene change the two clicks might have requested, so that the check
        // below would notice one.
        first.manager.ApplyPendingLoad();
        EXPECT_EQ(first.manager.CurrentName(), "StartScreen")
            << "reading the pages keeps the window";
        EXPECT_TRUE(first.termsWindow->ActiveSelf());
        EXPECT_FALSE(first.prefs.HasKey("Terms"));

        first.terms->ClickOnAccept();
        // The answer is stored as soon as the button is clicked, before the game scene is loaded.
        EXPECT_EQ(first.prefs.GetInt("Terms"), 1);
        ASSERT_TRUE(first.manager.ApplyPendingLoad());
        EXPECT_EQ(first.manager.CurrentName(), "Street");
    }
    // Shares nothing with the first launch but the folder, so going straight to the game proves
    // the answer reached the disk.
    Launch second(folder);
    EXPECT_EQ(second.manager.CurrentName(), "Street");
    EXPECT_TRUE(second.opener.Opened().empty());
}

TEST_F(AcceptTermsTest, OnlyTheValueOneCountsAsAccepted) {
    for (const int stored : {0, 2, -1}) {
        SCOPED_TRACE(stored);
        {
            engine::MemoryLog log;
            // The temporary store is gone at the end of this statement, before the launch opens
            // the same folder.
            engine::Prefs(engine::Files(posix, folder.string()), log).SetInt("Terms", stored);
        }
        Launch launch(folder);
        EXPECT_EQ(launch.manager.CurrentName(), "StartScreen");
        EXPECT_TRUE(launch.termsWindow->ActiveSelf());
        EXPECT_EQ(launch.prefs.GetInt("Terms"), stored) << "showing the window changes nothing";
    }
}

// The stored number equals 1, but its type differs from the integer that accepting writes, so the
// window must still be shown.
TEST_F(AcceptTermsTest, AFloatUnderTheKeyIsNotAcceptance) {
    {
        engine::MemoryLog log;
        engine::Prefs(engine::Files(posix, folder.string()), log).SetFloat("Terms", 1.0f);
    }
    Launch launch(folder);
    EXPECT_EQ(launch.manager.CurrentName(), "StartScreen");
}

}  // namespace
}  // namespace rue
