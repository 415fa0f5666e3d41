/*
 * Checks how a vendor's animator moves between its waiting poses and talking. The scene is stepped
 * at a fixed rate and the state's name and normalized time are read after each step, since a pose
 * drawn twice running shows only by its clip starting over. Poses come from a random stream the
 * fixture owns, so a test can replay its seed and compare the order.
 */
#include "game/Characters/Vendor.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Scene/Scene.h"
#include "game/AnimatorStateBehaviours/VendorBehaviour.h"
#include "game/Characters/StreetAnimators.h"

namespace rue {
namespace {

class VendorTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject& object = scene.CreateGameObject("vendor");
        engine::Scene::BuildScope build(scene);
        animator = &object.AddComponent<engine::Animator>(VendorAnimatorController());
        vendor = &object.AddComponent<Vendor>();
        vendor->SetAnimator(animator);
        // The first pose is in place before any step, and it too must come from this stream, so
        // the stream is handed over while the build scope is still open.
        vendor->SetPoseDraws(&poseDraws);
    }

    engine::FakeClock clock;
    engine::MemoryLog log;
    engine::Scene scene{clock, 5, &log};
    // A copy, made before the vendor exists; it must stay declared after the scene it is copied
    // from.
    engine::Random untouched{scene.GetRandom()};  // the scene's stream as it starts
    static constexpr std::uint64_t kPoseSeed = 0xD0D0;
    engine::Random poseDraws{kPoseSeed};
    engine::Animator* animator = nullptr;
    Vendor* vendor = nullptr;
};

TEST_F(VendorTest, WaitIndexTakesEachOfTheThreePosesAsOften) {
    const int waitIndex = engine::Animator::StringToHash("WaitIndex");
    std::array<int, 3> counts{};
    std::string last;
    float lastTime = 0.0f;
    for (int frame = 0; frame < 60 * 60 * 60; ++frame) {  // an hour at 60 fps
        scene.Step(1.0f / 60.0f);
        const std::string state(animator->CurrentStateName());
        const float time = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
        // A pose entered again (the same one may be drawn twice running)
        // starts its clip over.
        const bool entered = state != last || time < lastTime;
        // Updated in every frame, unlike `last`, because a restart shows only against the frame
        // just before.
        lastTime = time;
        if (entered) {
            const int index = animator->GetInteger(waitIndex);
            ASSERT_GE(index, 0);
            ASSERT_LT(index, 3);
            EXPECT_EQ(state, "Wait" + std::to_string(index)) << "the entry follows the draw";
            ++counts[static_cast<std::size_t>(index)];
            last = state;
        }
    }
    const int total = counts[0] + counts[1] + counts[2];
    // More than 300 entries in an hour keep the shares below meaningful; each may lie between
    // about 0.27 and 0.39.
    ASSERT_GT(total, 300);
    for (int c : counts) {
        EXPECT_NEAR(static_cast<double>(c) / total, 1.0 / 3.0, 0.06);
    }
    EXPECT_TRUE(log.Lines().empty());
}

// The poses come from the shop-keeper's own stream, in the order drawn, and
// the scene's shared stream (the street's spawns) is never drawn from.
TEST_F(VendorTest, PosesAreDrawnFromTheirOwnStreamOnly) {
    // Same seed as the vendor's stream, so it yields the same poses as long as both are drawn from
    // equally often.
    engine::Random expected{kPoseSeed};
    std::vector<int> drawn{expected.Range(0, VendorBehaviour::WaitPoseCount)};  // at the start
    ASSERT_EQ(animator->CurrentStateName(), "Wait" + std::to_string(drawn.front()));
    std::vector<int> played{drawn.front()};
    std::string last(animator->CurrentStateName());
    float lastTime = 0.0f;
    for (int frame = 0; frame < 60 * 60 * 10; ++frame) {  // ten minutes at 60 fps
        // Talking lasts from 50 s to 55 s, in the middle of the run.
        if (frame == 3000) {
            vendor->SetTalking(true);  // talking in between changes nothing
        } else if (frame == 3300) {
            vendor->SetTalking(false);
        }
        scene.Step(1.0f / 60.0f);
        const std::string state(animator->CurrentStateName());
        const float time = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
        // Talking is not counted as a pose, but `last` does take its name, so the pose after it
        // counts as entered even if it is the one that was interrupted.
        if (state.starts_with("Wait") && (state != last || time < lastTime)) {
            // The state's last character is the pose number, so "Wait2" gives 2; this holds for
            // single digits only.
            played.push_back(state.back() - '0');
            drawn.push_back(expected.Range(0, VendorBehaviour::WaitPoseCount));
        }
        last = state;
        lastTime = time;
    }
    ASSERT_GT(played.size(), 150u);
    EXPECT_EQ(played, drawn);
    EXPECT_EQ(scene.GetRandom().Value(), untouched.Value()) << "the shared stream was drawn from";
}

TEST_F(VendorTest, SetTalkingInterruptsAnyPoseAndWaitingResumesAfter) {
    scene.Step(0.5f);
    vendor->SetTalking(true);
    scene.Step(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Talking");
    EXPECT_TRUE(animator->GetBool(engine::Animator::StringToHash("Talk")));
    // Five seconds of steps show that talking holds until it is switched off.
    for (int i = 0; i < 50; ++i) {
        scene.Step(0.1f);
        ASSERT_EQ(animator->CurrentStateName(), "Talking");
    }
    vendor->SetTalking(false);
    scene.Step(0.1f);
    EXPECT_EQ(animator->CurrentStateName().substr(0, 4), "Wait");
}

}  // namespace
}  // namespace rue
