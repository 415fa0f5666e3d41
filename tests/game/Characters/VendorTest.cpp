#include "game/Characters/Vendor.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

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
    }

    engine::FakeClock clock;
    engine::MemoryLog log;
    engine::Scene scene{clock, 5, &log};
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
    ASSERT_GT(total, 300);
    for (int c : counts) {
        EXPECT_NEAR(static_cast<double>(c) / total, 1.0 / 3.0, 0.06);
    }
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(VendorTest, SetTalkingInterruptsAnyPoseAndWaitingResumesAfter) {
    scene.Step(0.5f);
    vendor->SetTalking(true);
    scene.Step(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Talking");
    EXPECT_TRUE(animator->GetBool(engine::Animator::StringToHash("Talk")));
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
