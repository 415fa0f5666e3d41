/*
 * Drives small HUD components on an engine scene with a fake clock and checks what the player
 * would see or hear. A test creates game objects, adds the component under test beside the engine
 * component it writes to, steps the scene so that Start and the frame updates run, then reads the
 * label, alpha, anchors or played clips. Some state outlives a single object: the current buy
 * option and the current sound player are reached through static functions, and the preferences
 * carry a choice from one scene to the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/Audio/AudioDevice.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Prefs/Prefs.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Label.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Screen.h"
#include "game/Audio/GameSounds.h"
#include "game/Audio/SFXPlayer.h"
#include "game/UI/BuyOptionSelector.h"
#include "game/UI/Pulse.h"
#include "game/UI/UISafeArea.h"

namespace rue {
namespace {

class HudBasicsTest : public ::testing::Test {
protected:
    // The scene is built from this clock, so the clock has to be declared first: members are
    // constructed in order of declaration and destroyed in reverse.
    engine::FakeClock clock;
    engine::Scene scene{clock, 3};
};

TEST_F(HudBasicsTest, SelectorCyclesThroughTheFiveOptionsAndTheNextLaunchKeepsTheChoice) {
    engine::MemoryLog log;
    engine::Prefs prefs(log);
    // Stands for one start of the game. The preferences are attached before the selector is
    // created, because the step at the end runs the selector's Start, which looks up the stored
    // option there.
    auto launch = [&](engine::Scene& where) -> std::pair<BuyOptionSelector*, engine::Label*> {
        where.AttachService(prefs);
        engine::GameObject& object = where.CreateGameObject("selector");
        auto& label = object.AddComponent<engine::Label>();
        auto& selector = object.AddComponent<BuyOptionSelector>(&label);
        where.Step(0.02f);  // Start: the remembered option
        return {&selector, &label};
    };
    auto [selector, label] = launch(scene);
    EXPECT_EQ(BuyOptionSelector::CurrentBuyOption(), BuyOption::One);  // nothing remembered yet
    EXPECT_EQ(label->Text(), "Buy x1");

    // Seven presses for five options: the fifth wraps from Max to One, and two more show that the
    // cycle goes on as before after the wrap.
    const std::vector<std::pair<BuyOption, std::string>> expected{
        {BuyOption::Ten, "Buy x10"},     {BuyOption::Hundred, "Buy x100"},
        {BuyOption::Next, "Buy Next"},   {BuyOption::Max, "Buy Max"},
        {BuyOption::One, "Buy x1"},      {BuyOption::Ten, "Buy x10"},
        {BuyOption::Hundred, "Buy x100"}};
    for (const auto& [option, text] : expected) {
        SCOPED_TRACE(text);
        selector->ChangeBuyOption();
        EXPECT_EQ(BuyOptionSelector::CurrentBuyOption(), option);
        EXPECT_EQ(label->Text(), text);
        // The fallback -1 matches no option, so a press that stored nothing would fail here too.
        EXPECT_EQ(prefs.GetInt(BuyOptionSelector::PrefsKey, -1), static_cast<int>(option));
    }

    // The next launch (a new scene, the same preferences) starts where the
    // player left it; a stored value that is no option starts at One.
    const std::vector<std::pair<int, std::string>> launches{
        {2, "Buy x100"}, {4, "Buy Max"}, {5, "Buy x1"}, {-1, "Buy x1"}};
    for (const auto& [stored, text] : launches) {
        SCOPED_TRACE(stored);
        // Written past the selector, so that values it would not store itself can be tried: 2 and
        // 4 are real options, 5 and -1 are not.
        prefs.SetInt(BuyOptionSelector::PrefsKey, stored);
        engine::Scene next{clock, 3};
        auto [again, againLabel] = launch(next);
        EXPECT_EQ(againLabel->Text(), text);
        EXPECT_EQ(BuyOptionSelector::LabelFor(BuyOptionSelector::CurrentBuyOption()), text);
    }
}

TEST_F(HudBasicsTest, AFadingPulseRestsAndItsAlphaFollowsTheTimeWhenReadAndHoldsWhileOff) {
    engine::GameObject& hint = scene.CreateGameObject("hint");
    auto& group = hint.AddComponent<engine::CanvasGroup>();
    auto& pulse = hint.AddComponent<Pulse>(Pulse::Kind::Fade, 1.0f);
    auto expected = [&] {
        const float t = scene.GetTime().TimeSinceStart();
        // The wave lies between 0.3 and 1.0 with a period of one second: at t = 0.25 the sine is 1
        // and alpha is 0.65 + 0.35 = 1.0, at t = 0.75 it is -1 and alpha is 0.3.
        return 0.65f + 0.35f * std::sin(t * 2.0f * std::numbers::pi_v<float> / 1.0f);
    };
    scene.Step(0.05f);
    EXPECT_TRUE(pulse.Resting());
    EXPECT_TRUE(group.IsAlphaBound());
    for (int i = 0; i < 7; ++i) {
        scene.Step(0.05f);
        SCOPED_TRACE(scene.GetTime().elapsed);
        EXPECT_FLOAT_EQ(group.Alpha(), expected());
    }
    const float held = group.Alpha();
    hint.SetActive(false);
    scene.Step(0.2f);
    EXPECT_FLOAT_EQ(group.Alpha(), held);
    // Back on, the alpha takes the value for the present time and does not resume from the held
    // one, so the time spent off counts in the wave.
    hint.SetActive(true);
    scene.Step(0.05f);
    EXPECT_FLOAT_EQ(group.Alpha(), expected());
}

TEST_F(HudBasicsTest, SafeAreaBecomesTheRootsAnchors) {
    engine::Screen& screen = scene.Service<engine::Screen>();
    screen.SetSize(1000, 2000);
    // Position and size in pixels, turned into fractions of the 1000 x 2000 screen: the lower
    // anchors are 50/1000 and 100/2000, both 0.05; the upper ones are (50 + 900)/1000 = 0.95 and
    // (100 + 1700)/2000 = 0.9.
    screen.SetSafeArea({50, 100, 900, 1700});
    engine::GameObject& root = scene.CreateGameObject("root");
    auto& rect = root.AddComponent<engine::RectTransform>();
    root.AddComponent<UISafeArea>(&rect);
    scene.Step(0.02f);
    EXPECT_FLOAT_EQ(rect.AnchorMin().x, 0.05f);
    EXPECT_FLOAT_EQ(rect.AnchorMin().y, 0.05f);
    EXPECT_FLOAT_EQ(rect.AnchorMax().x, 0.95f);
    EXPECT_FLOAT_EQ(rect.AnchorMax().y, 0.9f);
    // Set once: a later change is not followed.
    screen.SetSafeArea({0, 0, 1000, 2000});
    scene.Step(0.02f);
    EXPECT_FLOAT_EQ(rect.AnchorMax().y, 0.9f);
}

TEST_F(HudBasicsTest, TheLastPlayerCreatedPlaysEveryClip) {
    const GameSounds sounds = GameSounds::Make();
    engine::GameObject& first = scene.CreateGameObject("sfx 1");
    first.AddComponent<SFXPlayer>(&first.AddComponent<engine::AudioSource>());
    engine::GameObject& second = scene.CreateGameObject("sfx 2");
    auto& source = second.AddComponent<engine::AudioSource>();
    // Marks this source: finding 0.8 among the played clips shows that the sound went through the
    // second player's source.
    source.SetVolume(0.8f);
    auto& player = second.AddComponent<SFXPlayer>(&source);
    ASSERT_EQ(SFXPlayer::Player(), &player);

    SFXPlayer::Player()->PlayOneShot(&sounds.Buy);
    SFXPlayer::Player()->PlayOneShot(&sounds.Start);
    // A null clip is passed over without an entry, which is why three calls leave two played
    // clips.
    SFXPlayer::Player()->PlayOneShot(nullptr);
    const auto& played = scene.Service<engine::AudioSystem>().Silent().PlayedClips();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].clip, "buy");
    EXPECT_EQ(played[1].clip, "start");
    EXPECT_FLOAT_EQ(played[0].volume, 0.8f);

    scene.Destroy(second);
    scene.Step(0.02f);
    // The static pointer is cleared when its player goes. It does not fall back to the first
    // player, although that one is still in the scene.
    EXPECT_EQ(SFXPlayer::Player(), nullptr);
}

TEST(GameSoundsTest, ClipsAreShortDistinctAndAudible) {
    const GameSounds sounds = GameSounds::Make();
    for (const engine::AudioClip* clip : {&sounds.Start, &sounds.Buy, &sounds.Reward}) {
        SCOPED_TRACE(clip->Name());
        EXPECT_GT(clip->LengthSeconds(), 0.05f);
        EXPECT_LT(clip->LengthSeconds(), 1.0f);
    }
    // Compares the sample data itself, so two sounds that differ in name alone would fail.
    EXPECT_NE(sounds.Start.Samples(), sounds.Buy.Samples());
    EXPECT_NE(sounds.Buy.Samples(), sounds.Reward.Samples());
}

}  // namespace
}  // namespace rue
