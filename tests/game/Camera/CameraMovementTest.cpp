/*
 * Drives the street camera with simulated touch and mouse input, one scene step at a time, and
 * checks its x position and velocity. A press off the interface starts a drag, frames move the
 * camera with the finger, and the release hands over to a damped glide or, past a limit, to a
 * spring back. GlideTo moves the camera to a place without input. CameraMovementTest covers the
 * touch version, CameraMovementPCTest the pointer version, and the last test the selector that
 * enables one of the two.
 */
#include "game/Camera/CameraMovement.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Input/Pointer.h"
#include "engine/Input/Touch.h"
#include "engine/Render/Camera.h"
#include "engine/Render/DebugOverlay.h"
#include "game/Camera/CameraDrag.h"
#include "game/Camera/CameraInputSelector.h"
#include "game/Camera/CameraMovementPC.h"
#include "tests/engine/UI/UITestScene.h"

namespace rue {
namespace {

using engine::Vector2;
using engine::Vector3;

constexpr float kFrame = 1.0f / 60.0f;
// Soft limits for the camera's x, which a drag may overshoot.
constexpr float kMin = -20.0f;
constexpr float kMax = 20.0f;

// The street camera: 12 units in front of the street (z = 0), looking along
// +z, with a button of the interface in the lower-left corner of the screen.
class CameraMovementTest : public ::testing::Test, protected engine::testing::UITestScene {
protected:
    void SetUp() override {
        // Covers screen points from 0 to 300 on both axes. (150, 150) therefore hits it, while the
        // drags at y = 900 are clear of it.
        AddBox("button", {0, 0, 300, 300});
        cameraObject = &scene.CreateGameObject("Main Camera");
        cameraObject->GetTransform().SetPosition({0, 3, -12});
        camera = &cameraObject->AddComponent<engine::Camera>();
        movement = &cameraObject->AddComponent<CameraMovement>();
        movement->SetLimits(kMin, kMax);
        scene.Step(kFrame);
    }

    float CameraX() const { return cameraObject->GetTransform().Position().x; }
    engine::Touch& Touch() { return scene.Service<engine::Touch>(); }
    void Frame() { scene.Step(kFrame); }

    engine::GameObject* cameraObject = nullptr;
    engine::Camera* camera = nullptr;
    CameraMovement* movement = nullptr;
};

TEST_F(CameraMovementTest, DragKeepsTheStreetUnderTheFinger) {
    EXPECT_FALSE(scene.Service<engine::DebugOverlay>().enabled) << "overlay off once created";
    const engine::Plane plane = camera_drag::DragPlane();
    Touch().TouchDown(1, {540, 900});
    // Taken before a frame moves the camera. From then on the finger goes left in steps of 40 to x
    // = 340, and projecting it through the moved camera must give the same street point.
    const Vector3 grabbed = camera_drag::ProjectOnPlane(*camera, plane, {540, 900});
    for (int i = 1; i <= 5; ++i) {
        Touch().TouchMove(1, {540.0f - 40.0f * i, 900});
        Frame();
        const Vector3 under =
            camera_drag::ProjectOnPlane(*camera, plane, {540.0f - 40.0f * i, 900});
        EXPECT_NEAR(under.x, grabbed.x, 1e-3f) << "step " << i;
    }
    EXPECT_GT(CameraX(), 0.5f) << "dragging left moves the view right";
    // The drag shifts x alone; height and distance to the street stay.
    EXPECT_NEAR(cameraObject->GetTransform().Position().y, 3.0f, 1e-6f);
    EXPECT_NEAR(cameraObject->GetTransform().Position().z, -12.0f, 1e-6f);
}

TEST_F(CameraMovementTest, TouchStartingOnTheInterfaceNeverPans) {
    Touch().TouchDown(1, {150, 150});  // on the button
    for (int i = 1; i <= 10; ++i) {
        // The place of the first contact decides: y = 900 is off the button from the first move
        // on, and still no drag begins.
        Touch().TouchMove(1, {150.0f + 60.0f * i, 900});  // off it, far
        Frame();
    }
    EXPECT_FALSE(movement->IsDragging());
    EXPECT_EQ(CameraX(), 0.0f);
}

TEST_F(CameraMovementTest, SecondFingerIsIgnoredAndItsLiftDoesNotEndTheDrag) {
    Touch().TouchDown(1, {540, 900});
    Touch().TouchDown(2, {800, 900});
    Touch().TouchMove(2, {100, 900});
    Frame();
    EXPECT_EQ(CameraX(), 0.0f) << "the second finger's move pans nothing";
    Touch().TouchUp(2, {100, 900});
    EXPECT_TRUE(movement->IsDragging());
    // The first finger has not moved so far, so a shift now proves that its drag is still alive.
    Touch().TouchMove(1, {440, 900});
    Frame();
    EXPECT_GT(CameraX(), 0.0f);
    Touch().TouchUp(1, {440, 900});
    EXPECT_FALSE(movement->IsDragging());
}

TEST_F(CameraMovementTest, DragOvershootStopsTenUnitsPastTheSoftLimit) {
    Touch().TouchDown(1, {1000, 900});
    for (int i = 0; i < 200; ++i) {
        // Even rounds pull the finger from 1000 to 100 and run a frame. Odd rounds bring it back
        // and lift and press it again with no frame between, so the way back is not panned. The
        // 100 pulls add up in one direction until the camera stands at 20 + 10 = 30.
        Touch().TouchMove(1, {i % 2 ? 1000.0f : 100.0f, 900});  // keep dragging the same way
        if (i % 2 == 0) {
            Frame();
        } else {
            Touch().TouchUp(1, {1000, 900});
            Touch().TouchDown(1, {1000, 900});
        }
    }
    EXPECT_FLOAT_EQ(CameraX(), kMax + 10.0f);
}

TEST_F(CameraMovementTest, ReleasedPastALimitSpringsBackByTenTimesTheFrameOfTheGap) {
    cameraObject->GetTransform().SetPosition({kMax + 5.0f, 3, -12});
    // Each frame keeps 1 - 10/60 = 5/6 of the gap: 5, 4.167, 3.472 and so on.
    float gap = 5.0f;
    for (int i = 0; i < 5; ++i) {
        Frame();
        gap *= 1.0f - 10.0f * kFrame;
        EXPECT_NEAR(CameraX() - kMax, gap, 1e-4f) << "frame " << i;
    }
    EXPECT_EQ(movement->Velocity(), Vector3(0.0f));
}

TEST_F(CameraMovementTest, GlideDampsByPointEightPerSecondAndAStillFingerDoesNotGlide) {
    Touch().TouchDown(1, {540, 900});
    Touch().TouchMove(1, {500, 900});
    Frame();
    Touch().TouchUp(1, {500, 900});
    // The release must keep the speed of the last drag frame, otherwise there is no glide to
    // measure.
    const float v0 = movement->Velocity().x;
    ASSERT_GT(v0, 0.0f);
    Frame();
    const float v1 = movement->Velocity().x;
    // One frame at 60 per second keeps 1 - 0.8/60 = 0.98667 of the speed.
    EXPECT_NEAR(v1 / v0, 1.0f - 0.8f / 60.0f, 1e-6f);
    EXPECT_NEAR(v1 / v0, 0.987f, 0.001f);

    // A drag whose last frame held still leaves no speed to glide with.
    Touch().TouchDown(1, {540, 900});
    Touch().TouchMove(1, {400, 900});
    Frame();
    Frame();  // the finger did not move in this frame
    Touch().TouchUp(1, {400, 900});
    // Read after the release, so the two following frames show whether the camera still drifts.
    const float x = CameraX();
    Frame();
    Frame();
    EXPECT_EQ(movement->Velocity().x, 0.0f);
    EXPECT_EQ(CameraX(), x);
}

TEST_F(CameraMovementTest, AGlideToAPlaceEasesInStaysWithinTheLimitsAndYieldsToADrag) {
    // Asked beyond the street's end, it goes to the end and no further.
    movement->GlideTo(kMax + 50.0f);
    float last = CameraX();
    // Starts far above a real step so that the first comparison passes.
    float lastStep = 1e9f;
    // 240 frames are four seconds; a glide that never arrives ends the loop here and fails the
    // check after it.
    for (int i = 0; i < 240 && movement->IsGlidingTo(); ++i) {
        Frame();
        const float step = CameraX() - last;
        EXPECT_GT(step, 0.0f) << "frame " << i;
        EXPECT_LE(step, camera_drag::GlideMaxSpeed * kFrame + 1e-4f);
        if (movement->IsGlidingTo()) {  // the last step puts it exactly there
            EXPECT_LE(step, lastStep + 1e-5f) << "it slows down as it nears, frame " << i;
        }
        last = CameraX();
        lastStep = step;
    }
    EXPECT_FALSE(movement->IsGlidingTo());
    EXPECT_EQ(CameraX(), kMax);
    EXPECT_EQ(movement->Velocity(), Vector3(0.0f));

    // A finger on the street mid-way takes over from the glide.
    movement->GlideTo(kMin);
    for (int i = 0; i < 10; ++i) {
        Frame();
    }
    Touch().TouchDown(1, {540, 900});
    // The touch ends the glide at once, before a frame has run.
    EXPECT_FALSE(movement->IsGlidingTo());
    const float held = CameraX();
    Frame();
    Frame();
    EXPECT_EQ(CameraX(), held) << "a finger held still keeps the street still";
    // Shows that the glide was really cut short and had not arrived.
    EXPECT_GT(held, kMin);
}

TEST_F(CameraMovementTest, DisabledCameraStopsListening) {
    movement->SetEnabled(false);
    // Disabling the movement also switches off the touch service it listens to, and enabling
    // switches it on again.
    EXPECT_FALSE(Touch().Enabled());
    Touch().TouchDown(1, {540, 900});
    EXPECT_FALSE(movement->IsDragging());
    Touch().TouchUp(1, {540, 900});
    movement->SetEnabled(true);
    EXPECT_TRUE(Touch().Enabled());
}

class CameraMovementPCTest : public ::testing::Test, protected engine::testing::UITestScene {
protected:
    void SetUp() override {
        AddBox("button", {0, 0, 300, 300});
        cameraObject = &scene.CreateGameObject("Main Camera");
        cameraObject->GetTransform().SetPosition({0, 3, -12});
        cameraObject->AddComponent<engine::Camera>();
        engine::Pointer& p = scene.Service<engine::Pointer>();
        engine::Scene::BuildScope build(scene);
        movement = &cameraObject->AddComponent<CameraMovementPC>();
        movement->SetLimits(kMin, kMax);
        movement->SetActions(p.Press(), p.Position());
    }
    engine::Pointer& Pointer() { return scene.Service<engine::Pointer>(); }
    float CameraX() const { return cameraObject->GetTransform().Position().x; }

    engine::GameObject* cameraObject = nullptr;
    CameraMovementPC* movement = nullptr;
};

TEST_F(CameraMovementPCTest, PressOffTheInterfaceDragsAndReleaseAnywhereEndsIt) {
    EXPECT_TRUE(Pointer().Press().Enabled());
    Pointer().Button(true, {150, 150});  // on the button
    EXPECT_FALSE(movement->IsDragging());
    Pointer().Button(false, {150, 150});

    Pointer().Button(true, {700, 900});
    EXPECT_TRUE(movement->IsDragging());
    // The first step pans by this move. The second finds the pointer still, which brings the
    // velocity to zero before the release.
    Pointer().Move({600, 900});
    scene.Step(kFrame);
    scene.Step(kFrame);
    EXPECT_GT(CameraX(), 0.0f);
    Pointer().Button(false, {150, 150});  // released over the button: still ends
    EXPECT_FALSE(movement->IsDragging());
    const float speed = movement->Velocity().x;
    EXPECT_EQ(speed, 0.0f) << "the pointer did not move in the last drag frame";
}

TEST_F(CameraMovementPCTest, ACameraAtRestSpringsBackWhenMovedPastALimitAndWhenTheLimitsMove) {
    struct Case {
        const char* name;
        float x;  // where it is put, at rest within the limits until then
        float minimum;
        float maximum;
        float limit;  // the one it springs back to
    };
    const Case cases[] = {
        {"the limits move past it", 0.0f, 4.0f, 8.0f, 4.0f},
        {"moved past the maximum", kMax + 5.0f, kMin, kMax, kMax},
        {"moved past the minimum", kMin - 5.0f, kMin, kMax, kMin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases share one camera, so each begins again at x = 0 within the normal limits.
        movement->SetLimits(kMin, kMax);
        cameraObject->GetTransform().SetPosition({0, 3, -12});
        for (int i = 0; i < 3; ++i) {
            scene.Step(kFrame);  // at rest within the limits: nothing to do
        }
        ASSERT_FLOAT_EQ(CameraX(), 0.0f);
        movement->SetLimits(c.minimum, c.maximum);
        cameraObject->GetTransform().SetPosition({c.x, 3, -12});
        // Signed, so it also works below a minimum: limits of 4 to 8 with the camera at 0 give -4,
        // then -3.333 and -2.778.
        float gap = c.x - c.limit;
        for (int i = 0; i < 3; ++i) {
            scene.Step(kFrame);
            gap *= 1.0f - 10.0f * kFrame;
            EXPECT_NEAR(CameraX() - c.limit, gap, 1e-4f) << "frame " << i;
        }
    }
}

TEST_F(CameraMovementPCTest, DestroyedComponentIsNoLongerCalled) {
    // The press action belongs to the scene's pointer and outlives the component, so destroying
    // the camera object must also remove its listener.
    scene.Destroy(*cameraObject);
    scene.Step(kFrame);
    Pointer().Button(true, {700, 900});  // would reach freed memory if still listening
    Pointer().Button(false, {700, 900});
    EXPECT_EQ(Pointer().Press().performed.ListenerCount(), 0u);
}

}  // namespace
}  // namespace rue

namespace rue {
namespace {

TEST(CameraInputSelectorTest, PointerOnADesktopTouchOnceTouchedAndBackOnAMousePress) {
    engine::testing::UITestScene ui;
    engine::Scene& scene = ui.scene;
    engine::GameObject& cameraObject = scene.CreateGameObject("Main Camera");
    cameraObject.GetTransform().SetPosition({0, 3, -12});
    cameraObject.AddComponent<engine::Camera>();
    engine::Pointer& pointer = scene.Service<engine::Pointer>();
    engine::Touch& touch = scene.Service<engine::Touch>();
    CameraMovement* touchCamera = nullptr;
    CameraMovementPC* pointerCamera = nullptr;
    CameraInputSelector* selector = nullptr;
    {
        engine::Scene::BuildScope build(scene);
        touchCamera = &cameraObject.AddComponent<CameraMovement>();
        pointerCamera = &cameraObject.AddComponent<CameraMovementPC>();
        pointerCamera->SetActions(pointer.Press(), pointer.Position());
        selector = &cameraObject.AddComponent<CameraInputSelector>();
        selector->SetCameras(touchCamera, pointerCamera);
    }
    // Before any input the pointer camera is the enabled one; at each check exactly one of the two
    // is.
    EXPECT_FALSE(touchCamera->Enabled());
    EXPECT_TRUE(pointerCamera->Enabled());

    touch.TouchDown(5, {600, 900});
    // The finger is already up when the frame runs, so the switch must come from the touch having
    // happened.
    touch.TouchUp(5, {600, 900});
    scene.Step(1.0f / 60.0f);
    EXPECT_TRUE(touchCamera->Enabled());
    EXPECT_FALSE(pointerCamera->Enabled());
    // The touch camera pans from the next touch on.
    touch.TouchDown(6, {600, 900});
    touch.TouchMove(6, {500, 900});
    scene.Step(1.0f / 60.0f);
    EXPECT_GT(cameraObject.GetTransform().Position().x, 0.0f);
    touch.TouchUp(6, {500, 900});

    // A mouse press brings the pointer camera back, and it drags at once.
    const float x = cameraObject.GetTransform().Position().x;
    // The button stays down over the switch. The following move has to drag without a second
    // press.
    pointer.Button(true, {600, 900});
    scene.Step(1.0f / 60.0f);
    pointer.Move({500, 900});
    scene.Step(1.0f / 60.0f);
    EXPECT_FALSE(touchCamera->Enabled());
    EXPECT_TRUE(pointerCamera->Enabled());
    EXPECT_GT(cameraObject.GetTransform().Position().x, x + 0.01f);
    pointer.Button(false, {500, 900});
}

}  // namespace
}  // namespace rue
