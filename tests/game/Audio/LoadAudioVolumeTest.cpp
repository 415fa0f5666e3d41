/*
 * Checks how a slider position becomes a mixer level, first in the mapping functions alone and
 * then through LoadAudioVolume, which applies the stored position when a scene starts.
 * LevelAfterStart runs one such launch: it attaches the preference store, adds the component,
 * steps one frame and reads the mixer. The mixer belongs to the fixture and outlives each of these
 * scenes.
 */
#include "game/Audio/LoadAudioVolume.h"

#include <gtest/gtest.h>

#include <fstream>

#include <filesystem>
#include <random>
#include <string>

#include "engine/Audio/AudioMixer.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Files/FileSystem.h"
#include "engine/Files/Files.h"
#include "engine/Prefs/Prefs.h"
#include "engine/Scene/Scene.h"
#include "game/Audio/VolumeMapping.h"

namespace rue {
namespace {

namespace fs = std::filesystem;

TEST(VolumeMapping, UsesTheNaturalLogarithmBothWays) {
    // The level is 20 times the natural logarithm: 0.5 gives 20 * -0.6931 = -13.8629, where the
    // common logarithm would give about -6.02.
    const struct {
        float slider;
        float decibels;
    } cases[] = {{1.0f, 0.0f}, {0.5f, -13.8629f}, {0.0001f, -184.207f}, {0.25f, -27.7259f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slider);
        EXPECT_NEAR(SliderToDecibels(c.slider), c.decibels, 1e-3f);
        // The tolerance scales with the slider value, because a fixed one of 1e-3 would accept 0
        // in place of 0.0001.
        EXPECT_NEAR(DecibelsToSlider(c.decibels), c.slider, c.slider * 1e-4f);
        EXPECT_NEAR(DecibelsToSlider(SliderToDecibels(c.slider)), c.slider, c.slider * 1e-5f);
    }
    EXPECT_EQ(SliderToDecibels(1.0f), 0.0f);
    EXPECT_EQ(DecibelsToSlider(0.0f), 1.0f);
}

class LoadAudioVolumeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A random folder name keeps runs going on at the same time out of each other's preference
        // files.
        folder =
            fs::temp_directory_path() / ("rue-volume-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder);
        mixer.AddGroup("Music");
        mixer.ExposeVolume("MusicVolume", "Music");
    }
    void TearDown() override { fs::remove_all(folder); }

    // Starts a scene with the component, as at launch, and gives the level.
    float LevelAfterStart(engine::Prefs& prefs) {
        engine::Scene scene(clock, 1, &log);
        // The store has to be attached before the component is added, which is when the component
        // asks for it: the last test finds the complaint in the log without stepping a frame.
        scene.AttachService(prefs);
        scene.CreateGameObject("music").AddComponent<LoadAudioVolume>(mixer, "MusicVolume",
                                                                      "MusicSlider");
        scene.Step(0.02f);
        // No test expects 1.0, so a level that was not read cannot pass for a right one.
        float level = 1.0f;
        EXPECT_TRUE(mixer.GetFloat("MusicVolume", level));
        return level;
    }

    engine::PosixFileSystem posix;
    fs::path folder;
    engine::FakeClock clock;
    engine::MemoryLog log;
    engine::AudioMixer mixer;
};

TEST_F(LoadAudioVolumeTest, WithNothingStoredTheDefaultHalfGivesMinus13Point86Decibels) {
    engine::Prefs prefs(engine::Files(posix, folder.string()), log);
    EXPECT_NEAR(LevelAfterStart(prefs), -13.86f, 0.005f);
    // Gain uses the common logarithm: 10^(-13.86 / 20) = 0.2027, so half the slider is about a
    // fifth of the amplitude.
    EXPECT_NEAR(mixer.FindGroup("Music")->Gain(), 0.2027f, 1e-3f) << "reaches the output";
    EXPECT_FALSE(prefs.HasKey("MusicSlider")) << "reading the default stores nothing";
    EXPECT_FALSE(fs::exists(folder / "prefs"));
}

TEST_F(LoadAudioVolumeTest, AppliesTheRememberedVolume) {
    engine::Prefs prefs(engine::Files(posix, folder.string()), log);
    prefs.SetFloat("MusicSlider", 1.0f);
    EXPECT_EQ(LevelAfterStart(prefs), 0.0f);
    prefs.SetFloat("MusicSlider", 0.0001f);
    EXPECT_NEAR(LevelAfterStart(prefs), -184.2f, 0.01f);
}

// A preference file edited by hand or damaged: the level stays one the
// slider can set, and something that is not a number gives the default.
TEST_F(LoadAudioVolumeTest, ARememberedVolumeOutsideTheSliderIsKeptToIt) {
    // 5 is held to 1 and gives 0 dB, -1 is held to 0.0001 and gives -184.2 dB, and nan becomes the
    // default 0.5 with -13.86 dB.
    const struct {
        const char* stored;
        float decibels;
    } cases[] = {{"5", 0.0f},      {"1e30", 0.0f}, {"0", -184.2f},   {"-1", -184.2f},
                 {"nan", -13.86f}, {"inf", 0.0f},  {"-inf", -184.2f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // The stream is a temporary, closed at the end of this statement, so the whole file is
        // written before Prefs opens it.
        std::ofstream(folder / "prefs") << "rue-prefs 1\nfloat " << c.stored << " MusicSlider\n";
        engine::Prefs prefs(engine::Files(posix, folder.string()), log);
        EXPECT_NEAR(LevelAfterStart(prefs), c.decibels, 0.01f);
    }
}

TEST_F(LoadAudioVolumeTest, WithoutAPreferenceStoreTheSceneSaysSo) {
    engine::Scene scene(clock, 1, &log);
    scene.CreateGameObject("music").AddComponent<LoadAudioVolume>(mixer, "MusicVolume",
                                                                  "MusicSlider");
    EXPECT_TRUE(log.Contains("The scene has no preference store"));
}

}  // namespace
}  // namespace rue
