/*
 * Tests a settings slider together with the two components that serve it, SaveSlider for the
 * preference store and VolumeSlider for the mixer. A change of value goes to both, but the store
 * is written only on release. In the other direction the slider takes the stored value when
 * SaveSlider is created and the mixer's level on the first frame, and neither may echo back as a
 * write.
 */
#include <gtest/gtest.h>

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
#include "engine/UI/Slider.h"
#include "game/Audio/VolumeSlider.h"
#include "game/UI/SaveSlider.h"

namespace rue {
namespace {

namespace fs = std::filesystem;

// A settings slider as the menu has it: range 0.0001 to 1, remembered under
// "MusicSlider", driving the mixer's "MusicVolume".
class VolumeSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder =
            fs::temp_directory_path() / ("rue-sliders-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder);
        mixer.AddGroup("Music");
        mixer.ExposeVolume("MusicVolume", "Music");
    }
    void TearDown() override { fs::remove_all(folder); }

    engine::Slider& MakeSlider(engine::Scene& scene) {
        engine::GameObject& object = scene.CreateGameObject("MusicSlider");
        engine::Slider& slider = object.AddComponent<engine::Slider>();
        slider.SetRange(0.0001f, 1.0f);
        // A value that neither the store nor the mixer holds in these tests, so it is plain when
        // one of them has set the slider.
        slider.SetValueWithoutNotify(0.75f);
        auto& save = object.AddComponent<SaveSlider>("MusicSlider", 0.5f);
        auto& volume = object.AddComponent<VolumeSlider>(mixer, "MusicVolume");
        engine::Ref<SaveSlider> saveRef(save);
        engine::Ref<VolumeSlider> volumeRef(volume);
        // The handlers outlive this function, so they capture the Ref objects by value and not the
        // local references.
        slider.OnValueChanged().AddListener(
            [saveRef](float v) { saveRef->OnSliderValueChanged(v); });
        slider.OnValueChanged().AddListener([volumeRef](float v) { volumeRef->SetVolume(v); });
        // Storing has its own event, which keeps a drag from writing the file at each move.
        slider.OnRelease().AddListener([saveRef](float) { saveRef->StoreValue(); });
        return slider;
    }

    engine::PosixFileSystem posix;
    fs::path folder;
    engine::FakeClock clock;
    engine::MemoryLog log;
    engine::AudioMixer mixer;
};

TEST_F(VolumeSettingsTest, MovingTheSliderToOneGivesZeroDecibelsAndRemembersOne) {
    engine::Prefs prefs(engine::Files(posix, folder.string()), log);
    engine::Scene scene(clock, 1, &log);
    scene.AttachService(prefs);
    // This level is slider position 0.5, so the later move to 1 is a real change.
    mixer.SetFloat("MusicVolume", -13.8629f);
    engine::Slider& slider = MakeSlider(scene);
    scene.Step(0.02f);

    slider.SetValue(1.0f);
    float level = -1.0f;
    ASSERT_TRUE(mixer.GetFloat("MusicVolume", level));
    EXPECT_EQ(level, 0.0f);
    EXPECT_EQ(mixer.FindGroup("Music")->Gain(), 1.0f);
    EXPECT_FALSE(fs::exists(folder / "prefs")) << "stored before the slider is let go";
    slider.OnPointerUp(engine::PointerEvent{});
    // A second Prefs on the same folder reads the file, which proves the value is on disk and not
    // just in the first object's memory.
    EXPECT_EQ(engine::Prefs(engine::Files(posix, folder.string()), log).GetFloat("MusicSlider"),
              1.0f);

    slider.SetValue(0.5f);
    ASSERT_TRUE(mixer.GetFloat("MusicVolume", level));
    EXPECT_NEAR(level, -13.8629f, 1e-3f);
}

TEST_F(VolumeSettingsTest, SettingTheSliderFromTheStoreOrTheMixerWritesNeither) {
    {
        // The seeding store is gone at the end of this block, before the one under test opens the
        // file.
        engine::Prefs seed(engine::Files(posix, folder.string()), log);
        seed.SetFloat("MusicSlider", 0.25f);
    }
    engine::Prefs prefs(engine::Files(posix, folder.string()), log);
    engine::Scene scene(clock, 1, &log);
    scene.AttachService(prefs);
    // 20 * ln(0.25) = -27.7259, so store and mixer agree as they would after a launch.
    mixer.SetFloat("MusicVolume", -27.7259f);  // what the stored 0.25 gave at launch

    engine::Slider& slider = MakeSlider(scene);
    EXPECT_FLOAT_EQ(slider.Value(), 0.25f) << "the store's value, set when created";
    fs::remove(folder / "prefs");  // any write would bring the file back
    scene.Step(0.02f);
    // The position is worked out from decibels here, so it may differ from 0.25 by rounding.
    EXPECT_NEAR(slider.Value(), 0.25f, 1e-5f) << "the mixer's level, read at start";

    EXPECT_FALSE(fs::exists(folder / "prefs")) << "nothing stored";
    // Starts far from the expected level, so a failed read would show.
    float level = 0.0f;
    mixer.GetFloat("MusicVolume", level);
    EXPECT_EQ(level, -27.7259f) << "nothing applied";
}

TEST_F(VolumeSettingsTest, WithNothingStoredTheSliderShowsItsDefault) {
    engine::Prefs prefs(engine::Files(posix, folder.string()), log);
    engine::Scene scene(clock, 1, &log);
    scene.AttachService(prefs);
    engine::GameObject& object = scene.CreateGameObject("Effects");
    auto& slider = object.AddComponent<engine::Slider>();
    slider.SetRange(0.0001f, 1.0f);
    object.AddComponent<SaveSlider>("EffectsSlider", 0.5f);
    // No frame has been stepped: the default is in place as soon as the component is added.
    EXPECT_EQ(slider.Value(), 0.5f);
    EXPECT_FALSE(prefs.HasKey("EffectsSlider"));
}

TEST_F(VolumeSettingsTest, AnUnknownMixerParameterLeavesTheSliderAlone) {
    engine::Scene scene(clock, 1, &log);
    engine::GameObject& object = scene.CreateGameObject("Voices");
    auto& slider = object.AddComponent<engine::Slider>();
    slider.SetRange(0.0001f, 1.0f);
    slider.SetValueWithoutNotify(0.3f);
    // The fixture exposes only "MusicVolume", so this name has no level to read and the slider
    // keeps its 0.3.
    object.AddComponent<VolumeSlider>(mixer, "VoicesVolume");
    scene.Step(0.02f);
    EXPECT_EQ(slider.Value(), 0.3f);
}

}  // namespace
}  // namespace rue
