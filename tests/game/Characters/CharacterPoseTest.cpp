#include "game/Characters/CharacterPose.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Animation/Animator.h"
#include "engine/Navigation/NavAgent.h"
#include "engine/Navigation/NavMesh.h"
#include "engine/Render/Renderer.h"
#include "engine/Render/ViewWatch.h"
#include "game/Characters/Pedestrian.h"
#include "tests/game/Characters/StreetFixture.h"

namespace rue {
namespace {

// A pedestrian talking at a pause, seen by a view or not. Nothing draws in
// a test, so "seen" is played by stamping its shapes as the front end does.
class CharacterPoseTest : public ::testing::Test, protected testing::StreetFixture {
protected:
    CharacterPoseTest() {
        pause = &AddWaypoint("P", {0, 0, 0});
        pause->SetPause(true, 100, 100);
        settings.agent.avoidOthers = false;
        mesh = scene.FindService<engine::NavMesh>();
    }

    // Frames of a view drawing every shape of `p` after each.
    void SeenFrames(const Pedestrian& p, int count) {
        std::vector<engine::Renderer*> shapes;
        p.GetGameObject().GetComponentsInChildren<engine::Renderer>(shapes);
        for (int i = 0; i < count; ++i) {
            Frames(1);
            const std::int64_t frame = scene.GetTime().frameCount;
            scene.Service<engine::ViewWatch>().MarkDrawn(frame);
            for (const engine::Renderer* shape : shapes) {
                shape->MarkDrawn(frame);
            }
        }
    }

    static engine::Quaternion RightArm(const Pedestrian& p) {
        const engine::GameObject* found = nullptr;
        std::vector<engine::Transform*> stack{&p.GetGameObject().GetTransform()};
        while (!stack.empty() && found == nullptr) {
            engine::Transform* t = stack.back();
            stack.pop_back();
            if (t->GetGameObject().Name() == "RightArm") {
                found = &t->GetGameObject();
            }
            stack.insert(stack.end(), t->Children().begin(), t->Children().end());
        }
        return found->GetTransform().LocalRotation();
    }

    Waypoint* pause = nullptr;
    engine::NavMesh* mesh = nullptr;
};

TEST_F(CharacterPoseTest, AnUnseenCharacterIsNotAnimatedAndShowsWhatItDoesOnceSeen) {
    Pedestrian& p = Spawn(*pause);
    const auto* animator = p.GetGameObject().GetComponent<engine::Animator>();
    const auto* pose = p.GetGameObject().GetComponent<CharacterPose>();
    Frames(30);
    ASSERT_TRUE(p.IsInPause());
    EXPECT_TRUE(animator->GetBool(engine::Animator::StringToHash("IsTalking")));
    EXPECT_EQ(animator->CurrentStateName(0), "Walk") << "culled: not evaluated unseen";
    EXPECT_TRUE(animator->Resting());
    EXPECT_FALSE(pose->WasSeen());
    EXPECT_EQ(RightArm(p), engine::IdentityRotation()) << "not posed while nobody sees it";

    SeenFrames(p, 1);  // drawn once: the next frame evaluates and poses it
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(0), "Talk") << "the talking it was told while unseen";
    EXPECT_LT(std::fabs(RightArm(p).w), 0.99f) << "the talking gesture shows at once";
    const engine::Quaternion gesture = RightArm(p);
    Frames(10);  // nothing drawn any more
    EXPECT_FALSE(pose->WasSeen());
    EXPECT_EQ(RightArm(p), gesture) << "the pose stays as it was";
    EXPECT_EQ(animator->CurrentStateName(0), "Talk");
}

// The crowd steers finely only while a view watches it; a street nobody
// looks at walks its paths whatever the frame time.
TEST_F(CharacterPoseTest, TheCrowdSteersOnlyWhileAViewWatchesIt) {
    engine::NavMeshSettings street;
    street.detailUnwatched = false;
    mesh->Build({engine::WalkableArea::Rectangle({0, 0, 0}, 60, 4)}, street);
    Waypoint& start = AddWaypoint("S", {-20, 0, 0});
    Waypoint& far = AddWaypoint("Far", {20, 0, 0});
    Link(start, {&far});
    Pedestrian& p = Spawn(start);
    Frames(5);
    EXPECT_FALSE(mesh->Steered());
    SeenFrames(p, 3);
    EXPECT_TRUE(mesh->Steered());
    Frames(1, 1.0f);
    EXPECT_FALSE(mesh->Steered()) << "a coarse frame walks the paths even when watched";
    Frames(3);
    EXPECT_FALSE(mesh->Steered());

    // Unwatched, it walks all the same; its object is moved once a view
    // looks again, before that view draws it.
    const engine::Vector3 left = p.GetTransform().Position();
    const float remaining = p.Agent()->RemainingDistance();
    Frames(60);
    EXPECT_NEAR(remaining - p.Agent()->RemainingDistance(), 1.3f, 0.05f);
    EXPECT_EQ(p.GetTransform().Position(), left);
    scene.Service<engine::ViewWatch>().MarkDrawn(scene.GetTime().frameCount);
    Frames(1);
    EXPECT_NEAR(p.GetTransform().Position().x - left.x, 1.3f + 1.3f / 60, 0.05f);
}

}  // namespace
}  // namespace rue
