/*
 * Checks how decibel levels set through named parameters become linear gains on a tree of mixer
 * groups. The fixture gives each test a fresh tree: Music and Effects side by side under Master,
 * and Voices below Effects. Tests write with SetFloat, then look at both the stored level from
 * GetFloat and the Gain a group ends up with.
 */
#include "engine/Audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace rue::engine {
namespace {

class AudioMixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        mixer.AddGroup("Music");
        mixer.AddGroup("Effects");
        // Effects has to exist by now, since naming an unknown parent throws.
        mixer.AddGroup("Voices", "Effects");
        mixer.ExposeVolume("MasterVolume", "Master");
        mixer.ExposeVolume("MusicVolume", "Music");
        mixer.ExposeVolume("EffectsVolume", "Effects");
    }
    AudioMixer mixer;
};

TEST_F(AudioMixerTest, ParametersStartAtZeroDecibelsAndReadBackWhatWasSet) {
    float level = 123.0f;
    ASSERT_TRUE(mixer.GetFloat("MusicVolume", level));
    EXPECT_EQ(level, 0.0f);
    EXPECT_EQ(mixer.FindGroup("Music")->Gain(), 1.0f);

    // Far below what is audible, and still read back unchanged, so a slider
    // set from the mixer finds the position it was left at.
    ASSERT_TRUE(mixer.SetFloat("MusicVolume", -184.2068f));
    ASSERT_TRUE(mixer.GetFloat("MusicVolume", level));
    EXPECT_EQ(level, -184.2068f);
}

TEST_F(AudioMixerTest, VolumesBecomeAmplitudeFactorsDownTheGroupTree) {
    ASSERT_TRUE(mixer.SetFloat("EffectsVolume", -20.0f));
    // Decibels convert as 10^(dB/20), so -20 gives 10^-1 = 0.1.
    EXPECT_NEAR(mixer.FindGroup("Effects")->Gain(), 0.1f, 1e-6f);
    EXPECT_NEAR(mixer.FindGroup("Voices")->Gain(), 0.1f, 1e-6f) << "a child follows its parent";
    EXPECT_EQ(mixer.FindGroup("Music")->Gain(), 1.0f) << "a sibling does not";

    ASSERT_TRUE(mixer.SetFloat("MasterVolume", -6.0f));
    // Gains multiply along the path to the root: -6 dB is about 0.501187, which leaves Voices at
    // roughly 0.0501.
    EXPECT_NEAR(mixer.FindGroup("Voices")->Gain(), 0.1f * 0.501187f, 1e-6f);
    EXPECT_NEAR(mixer.FindGroup("Music")->Gain(), 0.501187f, 1e-6f);

    ASSERT_TRUE(mixer.SetFloat("MusicVolume", -std::numeric_limits<float>::infinity()));
    EXPECT_EQ(mixer.FindGroup("Music")->Gain(), 0.0f);
}

TEST_F(AudioMixerTest, UnknownParametersAreReportedAndNothingChanges) {
    float level = 7.0f;
    // Voices is a real group, but SetUp exposed no parameter for it, so the name is unknown here.
    EXPECT_FALSE(mixer.SetFloat("VoicesVolume", -3.0f));
    EXPECT_FALSE(mixer.GetFloat("VoicesVolume", level));
    EXPECT_EQ(level, 7.0f);
    EXPECT_EQ(mixer.FindGroup("Voices")->Gain(), 1.0f);
}

TEST_F(AudioMixerTest, RefusesNaNAndBadLayouts) {
    ASSERT_TRUE(mixer.SetFloat("MusicVolume", -10.0f));
    // The throw must come before the level is stored, which is why -10 is still read back below.
    EXPECT_THROW(mixer.SetFloat("MusicVolume", std::nanf("")), std::invalid_argument);
    float level = 0.0f;
    mixer.GetFloat("MusicVolume", level);
    EXPECT_EQ(level, -10.0f);

    EXPECT_THROW(mixer.AddGroup("Music"), std::invalid_argument);
    EXPECT_THROW(mixer.AddGroup("Ambience", "Nowhere"), std::invalid_argument);
    EXPECT_THROW(mixer.ExposeVolume("MusicVolume", "Effects"), std::invalid_argument);
    EXPECT_THROW(mixer.ExposeVolume("AmbienceVolume", "Nowhere"), std::invalid_argument);
}

}  // namespace
}  // namespace rue::engine
