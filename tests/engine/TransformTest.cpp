/*
 * Moves, turns, scales and reparents a chain of three transforms and checks the world pose of the
 * leaf after each step. The steps share one fixture and build on each other, so the expected poses
 * hold only in the order listed; a new step in the middle changes those after it.
 */
#include "engine/Scene/Transform.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Core/Clock.h"
#include "engine/Scene/Scene.h"

namespace rue::engine {
namespace {

// The tolerance absorbs the rounding errors of rotations and matrix products.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// root -> middle -> leaf; every step reads the leaf's world pose first, so a
// world pose kept from before the change would show.
class TransformTest : public ::testing::Test {
protected:
    // The order of these members matters: scene is built from clock, and the three transforms come
    // from scene, each from its parent.
    FakeClock clock;
    Scene scene{clock, 1};
    Transform& root = scene.CreateGameObject("root").GetTransform();
    Transform& middle = scene.CreateGameObject("middle", &root).GetTransform();
    Transform& leaf = scene.CreateGameObject("leaf", &middle).GetTransform();
};

TEST_F(TransformTest, WorldPoseFollowsEveryChangeAboveIt) {
    // The leaf starts at (1, 0, 2). After the root has moved to x = 10, a yaw of 90 degrees turns
    // that offset into (2, 0, -1), hence (12, 0, -1); doubling the scale then gives (14, 0, -2).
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
        // The same pose is asked for in several ways, because a stale value could survive in one
        // and not in another. Column 3 of the matrix holds the translation.
        ExpectNear(leaf.Position(), c.position);
        ExpectNear(leaf.Forward(), c.forward);
        ExpectNear(Vector3(leaf.LocalToWorldMatrix()[3]), c.position);
        ExpectNear(leaf.InverseTransformPoint(c.position), {0, 0, 0});
        ExpectNear(leaf.TransformPoint({0, 0, 0}), c.position);
    }
}

}  // namespace
}  // namespace rue::engine
