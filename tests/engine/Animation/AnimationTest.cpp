/*
 * Checks clip playback at two levels: a curve evaluated on its own, then a clip played by a
 * component in a scene that is stepped by hand. The fixture builds a parent and a child label, and
 * the clip's tracks find the label by name from the parent. Play samples time zero at once, and
 * each later Step advances the clip and writes the sampled values to the label, so the tests read
 * results from the label itself.
 */
#include "engine/Animation/Animation.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Scene/Scene.h"

namespace rue::engine {
namespace {

TEST(AnimationCurveTest, InterpolatesBetweenKeysAndHoldsOutside) {
    const AnimationCurve curve{{{0.0f, 1.0f}, {1.0f, 3.0f}, {2.0f, 3.0f}, {3.0f, 0.0f}}};
    struct Case {
        float time;
        float linear;
        float held;
    };
    // At 0.5 the linear value is 1 + (3 - 1) * 0.5 = 2 while the held one stays at 1. At 2.5
    // linear gives 1.5, held 3. Outside the keys both clamp to the nearest end key.
    const Case cases[] = {{-1.0f, 1.0f, 1.0f}, {0.0f, 1.0f, 1.0f}, {0.5f, 2.0f, 1.0f},
                          {1.0f, 3.0f, 3.0f},  {2.5f, 1.5f, 3.0f}, {3.0f, 0.0f, 0.0f},
                          {9.0f, 0.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_FLOAT_EQ(curve.Evaluate(c.time), c.linear);
        EXPECT_FLOAT_EQ(curve.Evaluate(c.time, true), c.held);
    }
    EXPECT_EQ(AnimationCurve{}.Evaluate(1.0f), 0.0f);
}

class AnimationTest : public ::testing::Test {
protected:
    // Shows "Label" at once, grows it from 0.5 to 1 in the first half second,
    // moves it up by 2 over the clip, and hides it at 1.5 s.
    static std::shared_ptr<AnimationClip> PopClip() {
        auto clip = std::make_shared<AnimationClip>();
        clip->name = "Pop";
        clip->length = 1.5f;
        clip->tracks.push_back(
            MakeTrack("Label", AnimatedProperty::Active, {{0.0f, 1.0f}, {1.5f, 0.0f}}));
        clip->tracks.push_back(
            MakeTrack("Label", AnimatedProperty::LocalScale, {{0.0f, 0.5f}, {0.5f, 1.0f}}));
        clip->tracks.push_back(
            MakeTrack("Label", AnimatedProperty::LocalPositionY, {{0.0f, 0.0f}, {1.5f, 2.0f}}));
        return clip;
    }

    // The label starts inactive, so only the clip can be what shows it later.
    void SetUp() override {
        GameObject& root = scene.CreateGameObject("Popup");
        label = &scene.CreateGameObject("Label", &root.GetTransform());
        label->SetActive(false);
        animation = &root.AddComponent<Animation>(PopClip());
        scene.Step(0.1f);
    }

    FakeClock clock;
    MemoryLog log;
    // Declared after the clock and log it is given, so it is destroyed before them.
    Scene scene{clock, 1, &log};
    GameObject* label = nullptr;
    Animation* animation = nullptr;
};

TEST_F(AnimationTest, PlayShowsAnimatesAndHides) {
    ASSERT_TRUE(animation->Play());
    EXPECT_TRUE(label->ActiveSelf());  // the first frame is sampled at once
    EXPECT_FLOAT_EQ(label->GetTransform().LocalScale().x, 0.5f);
    // Halfway through the half-second scale track: 0.5 + 0.5 * 0.5 = 0.75.
    scene.Step(0.25f);
    EXPECT_FLOAT_EQ(label->GetTransform().LocalScale().x, 0.75f);
    EXPECT_FLOAT_EQ(label->GetTransform().LocalPosition().y, 2.0f * 0.25f / 1.5f);
    scene.Step(1.0f);
    EXPECT_TRUE(label->ActiveSelf());
    EXPECT_TRUE(animation->IsPlaying());
    scene.Step(0.5f);  // past the end: sampled at the end, then stopped
    EXPECT_FALSE(label->ActiveSelf());
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_FLOAT_EQ(label->GetTransform().LocalPosition().y, 2.0f);
    EXPECT_FLOAT_EQ(animation->PlayTime(), 1.5f);
}

TEST_F(AnimationTest, PlayingAgainRestartsFromTheBeginning) {
    animation->Play();
    scene.Step(1.0f);
    animation->Play();
    EXPECT_FLOAT_EQ(animation->PlayTime(), 0.0f);
    EXPECT_FLOAT_EQ(label->GetTransform().LocalPosition().y, 0.0f);
    // One second counted from the second Play. Had time run on to 2 s, the clip would be over and
    // the label hidden.
    scene.Step(1.0f);
    EXPECT_TRUE(label->ActiveSelf());
    EXPECT_FLOAT_EQ(animation->PlayTime(), 1.0f);
}

TEST_F(AnimationTest, CustomTracksAndLoopingClips) {
    // Starts outside the curve's range, so reading 0 after Play proves the track was sampled.
    float alpha = -1.0f;
    auto clip = std::make_shared<AnimationClip>();
    clip->length = 1.0f;
    clip->loop = true;
    clip->tracks.push_back(MakeCustomTrack("", {{0.0f, 0.0f}, {1.0f, 1.0f}},
                                           [&alpha](GameObject&, float value) { alpha = value; }));
    // No object has this path; the other track must still run.
    clip->tracks.push_back(MakeTrack("Missing/Child", AnimatedProperty::Active, {{0.0f, 1.0f}}));
    animation->SetClip(clip);
    animation->Play();
    EXPECT_FLOAT_EQ(alpha, 0.0f);
    scene.Step(0.75f);
    // 0.75 + 0.5 = 1.25 s, which wraps to 0.25 in the one-second loop.
    scene.Step(0.5f);
    EXPECT_TRUE(animation->IsPlaying());
    EXPECT_NEAR(alpha, 0.25f, 1e-5f);
    animation->Stop();
    scene.Step(0.5f);
    EXPECT_NEAR(alpha, 0.25f, 1e-5f);
}

TEST_F(AnimationTest, WithoutAClipPlayDoesNothing) {
    animation->SetClip(nullptr);
    EXPECT_FALSE(animation->Play());
    EXPECT_FALSE(animation->IsPlaying());
}

}  // namespace
}  // namespace rue::engine
