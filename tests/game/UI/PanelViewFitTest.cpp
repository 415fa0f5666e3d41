/*
 * Checks the edge angle against the real camera projection. For each screen shape and pitch it
 * asks for the angle, places a world point that far to either side of a panel and projects it
 * back, expecting the left or right border.
 */
#include "game/UI/PanelViewFit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Core/Clock.h"
#include "engine/Render/Camera.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

namespace rue {
namespace {

// A point at the edge angle off the view direction lands on the screen's
// edge, whatever the screen's shape and the camera's pitch.
TEST(PanelViewFitTest, APointAtTheEdgeAngleLandsOnTheScreensEdge) {
    struct Case {
        float width;
        float height;
        float pitch;
    };
    // Two sizes of one portrait shape, a landscape, a square without pitch and a steep pitch.
    const std::vector<Case> cases{
        {540, 960, 15}, {1080, 1920, 15}, {1920, 1080, 15}, {1000, 1000, 0}, {540, 960, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " pitch " +
                     std::to_string(c.pitch));
        engine::FakeClock clock;
        engine::Scene scene(clock, 1);
        engine::GameObject& object = scene.CreateGameObject("Camera");
        object.GetTransform().SetPosition({3.0f, 7.0f, -14.0f});
        object.GetTransform().SetRotation(engine::EulerRotation(c.pitch, 0.0f, 0.0f));
        auto& camera = object.AddComponent<engine::Camera>();
        camera.SetFieldOfView(50.0f);
        const engine::Vector3 ahead{3.0f, 6.15f, 3.8f};  // a panel straight ahead
        const float angle =
            PanelViewFit::EdgeAngle(ahead, object.GetTransform().Position(),
                                    object.GetTransform().Forward(), 50.0f, c.width / c.height);
        ASSERT_GT(angle, 0.0f);
        // Depth is taken along world z, here 3.8 + 14 = 17.8, not along the pitched view
        // direction; the sideways offset is this depth times the tangent of the angle.
        const float depth = ahead.z - object.GetTransform().Position().z;
        for (const float side : {-1.0f, 1.0f}) {
            const engine::Vector3 edge{ahead.x + side * depth * std::tan(glm::radians(angle)),
                                       ahead.y, ahead.z};
            const engine::Vector3 screen = camera.WorldToScreenPoint(edge, {c.width, c.height});
            // The tolerance is one percent of the width, 5.4 pixels at 540.
            EXPECT_NEAR(screen.x, side < 0.0f ? 0.0f : c.width, 0.01f * c.width);
        }
    }
}

}  // namespace
}  // namespace rue
