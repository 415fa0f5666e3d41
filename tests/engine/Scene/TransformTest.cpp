#include "engine/Scene/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Core/Clock.h"
#include "engine/Scene/Scene.h"

namespace rue::engine {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// root -> middle -> leaf; every step reads the leaf's world pose first, so a
// world pose kept from before the change would show.
class TransformTest : public ::testing::Test {
protected:
    FakeClock clock;
    Scene scene{clock, 1};
    Transform& root = scene.CreateGameObject("root").GetTransform();
    Transform& middle = scene.CreateGameObject("middle", &root).GetTransform();
    Transform& leaf = scene.CreateGameObject("leaf", &middle).GetTransform();
};

TEST_F(TransformTest, WorldPoseFollowsEveryChangeAboveIt) {
    middle.SetLocalPosition({1, 0, 0});
    leaf.SetLocalPosition({0, 0, 2});
    struct Case {
        std::string change;
        Vector3 position;
        Vector3 forward;
        std::function<void()> apply;
    };
    // clang-format off
    const std::vector<Case> cases{
        {"root moves", {11, 0, 2}, kForward, [&] { root.SetPosition({10, 0, 0}); }},
        {"root turns", {12, 0, -1}, kRight, [&] { root.SetRotation(YawRotation(90)); }},
        {"root grows", {14, 0, -2}, kRight, [&] { root.SetLocalScale({2, 2, 2}); }},
        {"middle moves locally", {14, 2, 0}, kRight, [&] { middle.SetLocalPosition({0, 1, 0}); }},
        {"middle moves in the world", {14, 2, 1}, kRight,
         [&] { middle.Translate({0, 0, 1}, Space::World); }},
        {"middle turns back", {10, 2, 5}, kForward,
         [&] { middle.SetRotation(IdentityRotation()); }},
        {"leaf moves to the root, keeping its pose", {10, 2, 5}, kForward,
         [&] { leaf.SetParent(&root); }},
        {"its old parent no longer carries it", {10, 2, 5}, kForward,
         [&] { middle.SetPosition({50, 50, 50}); }},
        {"its new parent does, and the old one with it", {0, 2, 5}, kForward,
         [&] { root.SetPosition({0, 0, 0}); }},
        {"leaf back under middle with the same local pose", {35, 52, 50}, -kRight,
         [&] { leaf.SetParent(&middle, false); }},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        (void)leaf.Position();
        (void)leaf.Rotation();
        (void)leaf.InverseTransformPoint({0, 0, 0});
        c.apply();
        ExpectNear(leaf.Position(), c.position);
        ExpectNear(leaf.Forward(), c.forward);
        ExpectNear(Vector3(leaf.LocalToWorldMatrix()[3]), c.position);
        ExpectNear(leaf.InverseTransformPoint(c.position), {0, 0, 0});
        ExpectNear(leaf.TransformPoint({0, 0, 0}), c.position);
    }
}

// Each change says which of the transforms it may move in the world; those
// read a larger version after it and the others the same one.
// A component that keeps something worked out from a pose.
class PoseWatcher : public Component {};

// Every transform's version, and the watcher each wakes on a change, which
// rests again once it has read the version.
TEST_F(TransformTest, VersionGrowsExactlyWhenTheWorldPoseMayHaveChanged) {
    Transform& other = scene.CreateGameObject("other").GetTransform();
    Transform& sibling = scene.CreateGameObject("sibling", &middle).GetTransform();
    const std::vector<Transform*> all{&root, &middle, &leaf, &other, &sibling};
    std::vector<PoseWatcher*> watchers;
    for (Transform* transform : all) {
        watchers.push_back(&transform->GetGameObject().AddComponent<PoseWatcher>());
        transform->WakeOnChange(*watchers.back());
    }
    struct Case {
        std::string change;
        std::vector<const Transform*> moved;
        std::function<void()> apply;
    };
    // clang-format off
    const std::vector<Case> cases{
        {"root moves", {&root, &middle, &leaf, &sibling}, [&] { root.SetPosition({1, 0, 0}); }},
        {"root moves again", {&root, &middle, &leaf, &sibling},
         [&] { root.SetLocalPosition({2, 0, 0}); }},
        {"the same position again", {}, [&] { root.SetLocalPosition({2, 0, 0}); }},
        {"the same world rotation", {}, [&] { middle.SetRotation(middle.Rotation()); }},
        {"middle turns", {&middle, &leaf, &sibling}, [&] { middle.SetRotation(YawRotation(30)); }},
        {"leaf grows", {&leaf}, [&] { leaf.SetLocalScale({2, 2, 2}); }},
        {"sibling moves", {&sibling}, [&] { sibling.Translate({0, 1, 0}); }},
        {"other moves", {&other}, [&] { other.SetLocalPosition({0, 0, 5}); }},
        // The new chain's counts are smaller than the old one's.
        {"leaf goes under other", {&leaf}, [&] { leaf.SetParent(&other); }},
        {"other moves, carrying leaf", {&other, &leaf}, [&] { other.SetLocalPosition({0, 0, 6}); }},
        {"middle leaves root", {&middle, &sibling}, [&] { middle.SetParent(nullptr, false); }},
        {"root moves alone", {&root}, [&] { root.SetLocalPosition({3, 0, 0}); }},
        {"leaf to the root and back", {&leaf},
         [&] { leaf.SetParent(nullptr); leaf.SetParent(&other); }},
        {"re-parenting to the same parent", {}, [&] { leaf.SetParent(&other); }},
    };
    // clang-format on
    std::vector<std::uint64_t> before(all.size());
    for (std::size_t round = 0; round < cases.size(); ++round) {
        const Case& c = cases[round];
        SCOPED_TRACE(c.change);
        // Read only some versions between changes, as readers do, so an
        // unread transform must still learn of changes above it.
        for (std::size_t i = 0; i < all.size(); ++i) {
            if ((round + i) % 3 != 0) {
                before[i] = all[i]->Version();
                EXPECT_NE(before[i], 0u);
                watchers[i]->SetResting(true);
            }
        }
        c.apply();
        for (std::size_t i = 0; i < all.size(); ++i) {
            if ((round + i) % 3 == 0) {
                continue;
            }
            SCOPED_TRACE(all[i]->GetGameObject().Name());
            const bool moved = std::find(c.moved.begin(), c.moved.end(), all[i]) != c.moved.end();
            EXPECT_EQ(watchers[i]->Resting(), !moved);
            if (moved) {
                EXPECT_GT(all[i]->Version(), before[i]);
            } else {
                EXPECT_EQ(all[i]->Version(), before[i]);
            }
        }
    }
}

}  // namespace
}  // namespace rue::engine
