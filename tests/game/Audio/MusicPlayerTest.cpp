/*
 * Checks that the music player starts its clip on the first frame, repeats it when its length has
 * passed and does not catch up on repeats missed in a stall, and that the generated tune has the
 * right length and loudness.
 */
#include "game/Audio/MusicPlayer.h"

#include <gtest/gtest.h>

#include "engine/Audio/AudioDevice.h"
#include "engine/Audio/AudioMixer.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Scene/Scene.h"
#include "game/Audio/StreetTune.h"

namespace rue {
namespace {

TEST(MusicPlayer, LoopsItsTuneOnTheMusicGroupWithoutBursts) {
    engine::FakeClock clock;
    engine::MemoryLog log;
    engine::Scene scene(clock, 1, &log);
    engine::AudioMixer mixer;
    const engine::AudioMixerGroup& music = mixer.AddGroup("Music");
    // 2000 samples at 1000 per second last two seconds.
    const engine::AudioClip tune("tune", 1000, std::vector<float>(2000, 0.1f));  // two seconds
    engine::GameObject& object = scene.CreateGameObject("Music");
    object.AddComponent<engine::AudioSource>().SetOutputGroup(&music);
    object.AddComponent<MusicPlayer>(tune);
    // A reference to the device's own list, so later steps show up in it without asking again.
    const auto& played = scene.Service<engine::AudioSystem>().Silent().PlayedClips();

    scene.Step(0.5f);  // first frame: starts
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].clip, "tune");
    EXPECT_EQ(played[0].group, &music);
    for (int i = 0; i < 6; ++i) {
        scene.Step(0.5f);  // up to 3.5 s: one repeat, due at 2.5 s
    }
    EXPECT_EQ(played.size(), 2u);

    scene.Step(60.0f);  // a long stall: one fresh start, not thirty
    EXPECT_EQ(played.size(), 3u);
    scene.Step(0.5f);
    EXPECT_EQ(played.size(), 3u);
}

TEST(MusicPlayer, TheStreetTuneIsSixteenWaltzBarsAndNeverClips) {
    const engine::AudioClip tune = MakeStreetTune(8000);
    // 16 bars of 3 beats at 132 beats a minute: 48 * 60 / 132 = 21.82 s.
    EXPECT_NEAR(tune.LengthSeconds(), 16.0f * 3.0f * 60.0f / 132.0f, 0.05f);
    float peak = 0.0f;
    for (const float sample : tune.Samples()) {
        peak = std::max(peak, std::abs(sample));
    }
    // The lower bound rules out a tune that is silent or nearly so.
    EXPECT_GT(peak, 0.3f);
    EXPECT_LE(peak, 1.0f);
}

}  // namespace
}  // namespace rue
