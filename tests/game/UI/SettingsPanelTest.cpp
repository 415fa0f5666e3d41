/*
 * Checks that volumes, battery saver and number notation are applied at launch, change through
 * simulated pointer input, and reach the preference file at the right moments. One SettingsLaunch
 * object stands for one run of the game: destroying it and constructing another on the same folder
 * plays quitting and starting again. The launches of a test share the fixture's folder and mixer,
 * while scene, services and preferences are built anew each time. Input goes in at positions taken
 * from the laid-out rectangles, and results are read back from components, preferences, mixer
 * levels and the file journal.
 */
#include "game/UI/SettingsPanel.h"

#include "game/Audio/GameMixer.h"
#include "game/Audio/SceneAudio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/Audio/AudioDevice.h"
#include "engine/Audio/AudioMixer.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Files/FileSystem.h"
#include "engine/Files/Files.h"
#include "engine/Platform/Application.h"
#include "engine/Prefs/Prefs.h"
#include "engine/Render/BatterySaver.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Label.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Slider.h"
#include "game/UI/DisplayNotation.h"
#include "tests/support/FaultInjectingFileSystem.h"

namespace rue {
namespace {

namespace fs = std::filesystem;

// Each volume row names a mixer parameter and a slider. The slider's name is both the scene object
// the tests look up and the preference key its value is stored under. The last number is the
// starting position: 0.5 gives a level of 20 * ln(0.5) = -13.86.
const MenusContent kContent{
    "maker.example",
    {{"Music", "Music", "MusicVolume", "MusicSlider", 0.5f},
     {"Effects", "Effects", "EffectsVolume", "EffectsSlider", 0.5f}},
    {{"Terms of Use", "https://maker.example/terms.shtml"}},
    20,
    20,
};

// A scene with the settings window on a screen canvas, as one launch.
class SettingsLaunch {
public:
    // The preferences in `folder` through `files` (the real file system when none).
    SettingsLaunch(const fs::path& folder, engine::AudioMixer& mixer,
                   engine::FileSystem* files = nullptr)
        : prefs(engine::Files(files ? *files : posix, folder.string()), log) {
        // Both services are attached before anything is built, so what is built below can find
        // them from its first moment.
        scene.AttachService(prefs);
        scene.AttachService(application);
        engine::GameObject& root = scene.CreateGameObject("Canvas");
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<engine::Canvas>();
        AddSceneAudio(root.GetTransform(), kContent, mixer);
        window = &BuildSettingsPanel(root.GetTransform(), kContent, mixer);
        // After this one frame the stored or default volumes are in the mixer although the window
        // is still closed; tests read levels without calling Open.
        scene.Step(1.0f / 60.0f);
    }

    // The window starts inactive, so a test calls this before it taps or drags. The extra frame
    // gives the newly active window an update before its rectangles are read.
    void Open() {
        window->SetActive(true);
        scene.Step(1.0f / 60.0f);
    }
    engine::RectTransform& RectNamed(const std::string& name) {
        engine::GameObject* object = scene.Find(name);
        EXPECT_NE(object, nullptr) << name;
        return *object->GetComponent<engine::RectTransform>();
    }
    // Sends the tap to the element's centre through the event system instead of calling its
    // handler, so the button has to be reachable on screen for the test to pass.
    void Tap(const std::string& name) {
        engine::EventSystem::For(scene).Tap(RectNamed(name).GetRect().Center());
        scene.Step(1.0f / 60.0f);
    }
    // Presses the slider and drags far past its right end.
    void DragToTheEnd(const std::string& name) {
        // The release happens 300 units outside the slider, so the slider must keep following the
        // pointer it was pressed with and stop at its maximum of 1.0. All three events carry the
        // same pointer number to count as one gesture.
        const engine::Rect rect = RectNamed(name).GetRect();
        auto& events = engine::EventSystem::For(scene);
        events.PointerDown(0, rect.Center());
        events.PointerMove(0, {rect.XMax() + 300.0f, rect.Center().y});
        events.PointerUp(0, {rect.XMax() + 300.0f, rect.Center().y});
        scene.Step(1.0f / 60.0f);
    }
    // Reads the label on the button's first child, so the caption has to stay child 0.
    std::string Caption(const std::string& button) {
        return scene.Find(button)
            ->GetTransform()
            .Children()[0]
            ->GetGameObject()
            .GetComponent<engine::Label>()
            ->Text();
    }
    float SliderValue(const std::string& name) {
        return scene.Find(name)->GetComponent<engine::Slider>()->Value();
    }

    // Members are constructed in this order and destroyed in reverse. The initializer of prefs
    // uses posix and log, application uses opener and log, and scene uses clock and log, so those
    // come first. Scene follows the services attached to it and is therefore destroyed before
    // them.
    engine::PosixFileSystem posix;
    engine::FakeClock clock;
    engine::MemoryLog log;
    engine::Prefs prefs;
    engine::RecordingUrlOpener opener;
    engine::Application application{opener, log};
    engine::Scene scene{clock, 1, &log};
    engine::GameObject* window = nullptr;
};

// Holds what outlives a launch. Launches are locals of a test's body, so they are gone before
// TearDown deletes the folder they use.
class SettingsPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The random suffix keeps test processes that run at the same time out of each other's
        // folder.
        folder =
            fs::temp_directory_path() / ("rue-settings-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder);
        ConfigureGameMixer(mixer, kContent);
    }
    void TearDown() override { fs::remove_all(folder); }

    float Level(const char* parameter) const {
        // 1000 is far from the levels expected here, so a parameter the mixer does not know cannot
        // match a later comparison by chance.
        float level = 1000.0f;
        EXPECT_TRUE(mixer.GetFloat(parameter, level));
        return level;
    }

    fs::path folder;
    engine::AudioMixer mixer;
};

TEST_F(SettingsPanelTest, VolumesChangedInTheMenuAreRememberedAtTheNextLaunch) {
    {
        SettingsLaunch first(folder, mixer);
        EXPECT_NEAR(Level("MusicVolume"), -13.86f, 0.005f) << "default applied at start";
        EXPECT_FALSE(first.window->ActiveSelf());
        first.Open();
        EXPECT_FLOAT_EQ(first.SliderValue("MusicSlider"), 0.5f);

        first.DragToTheEnd("MusicSlider");
        EXPECT_EQ(first.SliderValue("MusicSlider"), 1.0f);
        // 20 * ln(1) is 0, which allows an exact comparison at the right end.
        EXPECT_EQ(Level("MusicVolume"), 0.0f);
        EXPECT_EQ(first.prefs.GetFloat("MusicSlider"), 1.0f);
        EXPECT_NEAR(Level("EffectsVolume"), -13.86f, 0.005f) << "the other volume is untouched";
        // The starting value was applied to the mixer but not stored: this slider has no key
        // because nobody moved it.
        EXPECT_FALSE(first.prefs.HasKey("EffectsSlider"));

        first.Tap("CloseButton");
        EXPECT_FALSE(first.window->ActiveSelf());
    }
    mixer.SetFloat("MusicVolume", -50.0f);  // a new process starts from other levels
    SettingsLaunch second(folder, mixer);
    // The first launch left 0 in the shared mixer, so only the -50 set above proves that this
    // level was loaded and applied again.
    EXPECT_EQ(Level("MusicVolume"), 0.0f);
    second.Open();
    EXPECT_EQ(second.SliderValue("MusicSlider"), 1.0f);
    EXPECT_FLOAT_EQ(second.SliderValue("EffectsSlider"), 0.5f);
}

// How many times the preference file was replaced (each write ends in one rename).
std::size_t PrefsWrites(const engine::FaultInjectingFileSystem& files) {
    // Counts journal lines with the word between blanks; a path with the word inside a longer name
    // does not match.
    std::size_t writes = 0;
    for (const std::string& line : files.Journal()) {
        writes += line.find(" rename ") != std::string::npos ? 1 : 0;
    }
    return writes;
}

TEST_F(SettingsPanelTest, ADragIsStoredOnceWhenLetGoAndAChangeLeftUnstoredIsKeptAtQuit) {
    engine::PosixFileSystem posix;
    engine::FaultInjectingFileSystem files(posix);
    SettingsLaunch launch(folder, mixer, &files);
    launch.Open();
    const engine::Rect rect = launch.RectNamed("MusicSlider").GetRect();
    auto& events = engine::EventSystem::For(launch.scene);
    // Turns a fraction of the slider's width into a pointer position, 0 at the left edge and 1 at
    // the right. The drag below ends at 0.05 + 40 * 0.02 = 0.85.
    auto at = [&](float t) { return engine::Vector2{rect.x + t * rect.width, rect.Center().y}; };

    // Forty steps of a drag: the volume follows every step, the file is not touched.
    files.ResetCount();
    events.PointerDown(0, at(0.05f));
    for (int step = 1; step <= 40; ++step) {
        events.PointerMove(0, at(0.05f + 0.02f * static_cast<float>(step)));
        launch.scene.Step(1.0f / 60.0f);
    }
    const float dragged = launch.SliderValue("MusicSlider");
    EXPECT_NEAR(dragged, 0.85f, 0.01f);
    // std::log is the natural logarithm, so 0.85 gives about -3.25.
    EXPECT_NEAR(Level("MusicVolume"), 20.0f * std::log(dragged), 1e-3f);
    EXPECT_EQ(PrefsWrites(files), 0u) << "written while dragging";
    events.PointerUp(0, at(0.85f));
    // The write count is a running total: 1 after this release, then 2, 3 and 4 for the gestures
    // below.
    EXPECT_EQ(PrefsWrites(files), 1u);
    // A second Prefs object reads the folder through the real file system, which shows the value
    // is on disk and not just in the launch's memory.
    EXPECT_EQ(
        engine::Prefs(engine::Files(posix, folder.string()), launch.log).GetFloat("MusicSlider"),
        dragged);

    // A tap is one gesture too.
    const engine::Rect effects = launch.RectNamed("EffectsSlider").GetRect();
    events.Tap({effects.x + 0.25f * effects.width, effects.Center().y});
    EXPECT_EQ(PrefsWrites(files), 2u);
    EXPECT_NEAR(launch.prefs.GetFloat("EffectsSlider"), 0.25f, 0.01f);

    // The game quits (or loses focus) in the middle of a drag: the position
    // it was left at is written then, once.
    events.PointerDown(0, at(0.85f));
    events.PointerMove(0, at(0.30f));
    launch.scene.Step(1.0f / 60.0f);
    const float midDrag = launch.SliderValue("MusicSlider");
    EXPECT_EQ(PrefsWrites(files), 2u);
    // Focus loss and quit both arrive, yet the total rises only from 2 to 3: the first stores the
    // position and leaves nothing for the second.
    launch.scene.SendApplicationFocus(false);
    launch.scene.SendApplicationQuit();
    EXPECT_EQ(PrefsWrites(files), 3u);
    EXPECT_EQ(
        engine::Prefs(engine::Files(posix, folder.string()), launch.log).GetFloat("MusicSlider"),
        midDrag);

    // Closing the menu mid-drag stores the change as well.
    events.PointerUp(0, at(0.30f));
    EXPECT_EQ(PrefsWrites(files), 3u) << "nothing new to store";
    events.PointerDown(0, at(0.30f));
    events.PointerMove(0, at(0.60f));
    // Neither a release nor a frame comes before this, so deactivating the window must itself
    // store the pending value.
    launch.window->SetActive(false);
    EXPECT_EQ(PrefsWrites(files), 4u);
    EXPECT_EQ(launch.prefs.GetFloat("MusicSlider"), launch.SliderValue("MusicSlider"));
}

TEST_F(SettingsPanelTest, BatterySaverIsRememberedAndHoldsFromTheNextLaunchsStart) {
    {
        SettingsLaunch first(folder, mixer);
        // Kept as a reference, so the checks after the tap see the change in the scene's own
        // object.
        const auto& saver = first.scene.Service<engine::BatterySaver>();
        EXPECT_FALSE(saver.enabled);
        first.Open();
        EXPECT_EQ(first.Caption("BatterySaver"), "Battery saver: Off");
        first.Tap("BatterySaver");
        EXPECT_TRUE(saver.enabled);
        EXPECT_EQ(first.prefs.GetInt("BatterySaver"), 1);
        EXPECT_EQ(first.Caption("BatterySaver"), "Battery saver: On");
    }
    {
        // On before the settings are ever opened, and off again with a tap.
        SettingsLaunch second(folder, mixer);
        const auto& saver = second.scene.Service<engine::BatterySaver>();
        EXPECT_TRUE(saver.enabled);
        second.Open();
        EXPECT_EQ(second.Caption("BatterySaver"), "Battery saver: On");
        second.Tap("BatterySaver");
        EXPECT_FALSE(saver.enabled);
        // The fallback of -1 tells a stored 0 from a missing key.
        EXPECT_EQ(second.prefs.GetInt("BatterySaver", -1), 0);
    }
    SettingsLaunch third(folder, mixer);
    EXPECT_FALSE(third.scene.Service<engine::BatterySaver>().enabled);
}

TEST_F(SettingsPanelTest, NotationTurnsWithEachTapAndHoldsFromTheNextLaunchsStart) {
    {
        SettingsLaunch first(folder, mixer);
        const auto& choice = first.scene.Service<DisplayNotation>();
        EXPECT_EQ(choice.notation, Notation::Names);
        first.Open();
        EXPECT_EQ(first.Caption("Notation"), "Notation: Names");
        // Three taps go once round the notations and the fourth ends on Scientific, which differs
        // from the starting choice, so the next launch can show that it was remembered.
        const std::pair<Notation, const char*> turns[] = {
            {Notation::Scientific, "Notation: Scientific"},
            {Notation::Engineering, "Notation: Engineering"},
            {Notation::Names, "Notation: Names"},
            {Notation::Scientific, "Notation: Scientific"}};
        for (const auto& [notation, caption] : turns) {
            first.Tap("Notation");
            EXPECT_EQ(choice.notation, notation);
            EXPECT_EQ(first.Caption("Notation"), caption);
            EXPECT_EQ(first.prefs.GetInt("Notation", -1), static_cast<int>(notation));
        }
    }
    {
        // Scientific before the settings are ever opened.
        SettingsLaunch second(folder, mixer);
        EXPECT_EQ(second.scene.Service<DisplayNotation>().notation, Notation::Scientific);
        second.Open();
        EXPECT_EQ(second.Caption("Notation"), "Notation: Scientific");
        // This replaces the stored Scientific, so finding Names in the third launch means an
        // unknown number falls back to it.
        second.prefs.SetInt("Notation", 7);  // no notation has this number
    }
    SettingsLaunch third(folder, mixer);
    EXPECT_EQ(third.scene.Service<DisplayNotation>().notation, Notation::Names);
    third.Open();
    EXPECT_EQ(third.Caption("Notation"), "Notation: Names");
}

TEST_F(SettingsPanelTest, TheSceneStartsItsMusicOnTheMusicGroup) {
    SettingsLaunch launch(folder, mixer);
    // The clip must already have been played by the constructor's single frame, and exactly once.
    const auto& played = launch.scene.Service<engine::AudioSystem>().Silent().PlayedClips();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].clip, "street-tune");
    EXPECT_EQ(played[0].group, mixer.FindGroup("Music"));
}

TEST_F(SettingsPanelTest, LinkButtonsOpenTheirPagesAndKeepTheMenu) {
    SettingsLaunch launch(folder, mixer);
    launch.Open();
    launch.Tap("Link0");
    // Comparing the whole list also rules out a second page or a double opening from one tap.
    EXPECT_EQ(launch.opener.Opened(),
              std::vector<std::string>{"https://maker.example/terms.shtml"});
    EXPECT_TRUE(launch.window->ActiveSelf());
}

}  // namespace
}  // namespace rue
