/*
 * Follows clips from a synthesiser or a sample recipe through an AudioSource to the silent device,
 * which records each play instead of sounding it. A clip knows its length from the start, but its
 * samples are made on first request and shared with its copies. The tests observe this through the
 * device's list, a counter inside the recipe and IsMade.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/Audio/AudioDevice.h"
#include "engine/Audio/AudioMixer.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Audio/Synth.h"
#include "engine/Core/Clock.h"
#include "engine/Scene/Scene.h"

namespace rue::engine {
namespace {

TEST(AudioTest, OneShotsReachTheSilentDeviceWithTheirVolume) {
    FakeClock clock;
    Scene scene(clock, 1);
    auto& source = scene.CreateGameObject("sfx").AddComponent<AudioSource>();
    source.SetVolume(0.5f);
    AudioMixer mixer;
    source.SetOutputGroup(&mixer.AddGroup("Sfx"));
    const AudioClip beep = Synth::Render("beep", {{0.0f, 0.05f, 880.0f}});
    source.PlayOneShot(beep);
    source.PlayOneShot(beep, 0.5f);
    source.PlayOneShot(AudioClip{});  // nothing to play
    const auto& played = scene.Service<AudioSystem>().Silent().PlayedClips();
    // Three plays leave two records, because the empty clip is skipped.
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].clip, "beep");
    EXPECT_FLOAT_EQ(played[0].volume, 0.5f);
    EXPECT_EQ(played[0].group, mixer.FindGroup("Sfx"));
    // The one-shot's own factor multiplies the source's volume: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(played[1].volume, 0.25f);
}

TEST(AudioTest, SynthIsDeterministicAndNormalised) {
    const std::vector<Synth::Note> notes{
        {0.0f, 0.08f, 523.25f, 0.0f, 0.5f, Synth::Wave::Triangle},
        {0.06f, 0.12f, 783.99f, 0.0f, 0.5f, Synth::Wave::Sine},
        {0.0f, 0.03f, 2000.0f, 0.0f, 0.1f, Synth::Wave::Noise},
    };
    const AudioClip a = Synth::Render("a", notes, 22050, 0.7f);
    const AudioClip b = Synth::Render("b", notes, 22050, 0.7f);
    // One of the notes is noise, so a generator that was not seeded the same way each time would
    // show up here.
    EXPECT_EQ(a.Samples(), b.Samples());
    // The note that ends last starts at 0.06 s and runs for 0.12 s, giving 0.18 s. One sample of
    // tolerance allows for rounding to whole samples.
    EXPECT_NEAR(a.LengthSeconds(), 0.18f, 1.0f / 22050.0f);
    float peak = 0.0f;
    for (float s : a.Samples()) {
        peak = std::max(peak, std::abs(s));
    }
    EXPECT_NEAR(peak, 0.7f, 1e-5f);
    // Every note ends in silence: no click at the end of the clip.
    EXPECT_LT(std::abs(a.Samples().back()), 0.01f);
}

TEST(AudioTest, AClipFromARecipeIsMadeOnceWhenFirstAskedForAndNotForTheSilentDevice) {
    FakeClock clock;
    Scene scene(clock, 1);
    auto& source = scene.CreateGameObject("music").AddComponent<AudioSource>();
    int made = 0;
    const AudioClip tune("tune", 1000, 1500, [&made] {
        ++made;
        return std::vector<float>(1500, 0.25f);
    });
    // 1500 samples at 1000 per second make 1.5 s, worked out without running the recipe.
    EXPECT_FLOAT_EQ(tune.LengthSeconds(), 1.5f);
    EXPECT_FALSE(tune.IsEmpty());
    source.PlayOneShot(tune);
    ASSERT_EQ(scene.Service<AudioSystem>().Silent().PlayedClips().size(), 1u);
    EXPECT_EQ(made, 0);  // nobody listens: nothing is mixed
    EXPECT_FALSE(tune.IsMade());

    // The copy is taken before any samples exist. Asking the copy for them must also fill the
    // original, or the recipe would run twice.
    const AudioClip copy = tune;
    ASSERT_EQ(copy.Samples().size(), 1500u);
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(tune.IsMade());
    EXPECT_EQ(tune.SharedSamples(), copy.SharedSamples());  // one set for every copy
    EXPECT_FLOAT_EQ(tune.Samples()[1499], 0.25f);
    EXPECT_EQ(made, 1);

    // A recipe that gives more or fewer samples than promised is held to its
    // promise, so the length read before making stays true.
    const AudioClip longer("longer", 1000, 3, [] { return std::vector<float>(5, 1.0f); });
    const AudioClip shorter("shorter", 1000, 3, [] { return std::vector<float>(1, 1.0f); });
    EXPECT_EQ(longer.Samples(), (std::vector<float>{1.0f, 1.0f, 1.0f}));
    // A short result is padded with silence, and a long one is cut to the promised count.
    EXPECT_EQ(shorter.Samples(), (std::vector<float>{1.0f, 0.0f, 0.0f}));
}

TEST(AudioTest, SynthClipsAreTheirMixMadeLater) {
    const std::vector<Synth::Note> notes{{0.0f, 0.1f, 440.0f}, {0.05f, 0.1f, 660.0f}};
    const AudioClip clip = Synth::Render("two", notes, 8000, 0.5f);
    EXPECT_FALSE(clip.IsMade());
    EXPECT_EQ(clip.SampleCount(), Synth::SampleCount(notes, 8000));
    // Mix computes the samples directly, so it serves as the reference for what the deferred clip
    // must yield.
    EXPECT_EQ(clip.Samples(), Synth::Mix(notes, 8000, 0.5f));
}

}  // namespace
}  // namespace rue::engine
