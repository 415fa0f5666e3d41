/*
 * Checks that projecting a point to screen pixels and casting a ray back from a pixel agree, and
 * which camera a scene treats as its main one. The fixture sizes the screen and places one tilted
 * camera. The main-camera tests then change activity, enabled state, parents and lifetimes, and
 * ask again after a change; a destroyed camera loses the role at once, though it goes away only
 * with the next step.
 */
#include "engine/Render/Camera.h"

#include <gtest/gtest.h>

#include "engine/Core/Clock.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Screen.h"

namespace rue::engine {
namespace {

class CameraTest : public ::testing::Test {
protected:
    CameraTest() {
        // The middle of a 1080 by 1920 screen is (540, 960), the pixel the projection test
        // expects.
        scene.Service<Screen>().SetSize(1080, 1920);
        GameObject& object = scene.CreateGameObject("camera");
        object.GetTransform().SetPosition({2.0f, 5.0f, -10.0f});
        // With a tilt, forward is no longer the world's z axis, so a projection that ignored
        // rotation would miss the middle.
        object.GetTransform().SetRotation(EulerRotation(20.0f, 0.0f, 0.0f));
        camera = &object.AddComponent<Camera>();
    }
    FakeClock clock;
    Scene scene{clock, 1};
    // Owned by its object in the scene: it dangles once a test destroys that object and steps.
    Camera* camera = nullptr;
};

TEST_F(CameraTest, AForwardPointLandsInTheMiddleOfTheScreen) {
    const Transform& t = camera->GetTransform();
    const Vector3 ahead = t.Position() + t.Forward() * 12.0f;
    const Vector3 screen = camera->WorldToScreenPoint(ahead);
    EXPECT_NEAR(screen.x, 540.0f, 1e-2f);
    EXPECT_NEAR(screen.y, 960.0f, 1e-2f);
    // The z of a screen point is the distance in front of the camera in world units, so 12 units
    // ahead gives 12.
    EXPECT_NEAR(screen.z, 12.0f, 1e-4f);
    // Right of the camera is right on screen, above is up, behind is negative.
    EXPECT_GT(camera->WorldToScreenPoint(ahead + t.Right()).x, 540.0f);
    EXPECT_GT(camera->WorldToScreenPoint(ahead + t.Up()).y, 960.0f);
    EXPECT_LT(camera->WorldToScreenPoint(t.Position() - t.Forward()).z, 0.0f);
}

TEST_F(CameraTest, RaysGoBackThroughTheirPixel) {
    for (const Vector2 pixel :
         {Vector2{0, 0}, Vector2{1080, 1920}, Vector2{200, 1500}, Vector2{540, 960}}) {
        SCOPED_TRACE(testing::Message() << pixel.x << "," << pixel.y);
        const Ray ray = camera->ScreenPointToRay(pixel);
        // Any point on the ray should project back to its pixel; the unit length checked below
        // makes 30 a true distance.
        const Vector3 back = camera->WorldToScreenPoint(ray.GetPoint(30.0f));
        EXPECT_NEAR(back.x, pixel.x, 0.05f);
        EXPECT_NEAR(back.y, pixel.y, 0.05f);
        EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    }
}

TEST_F(CameraTest, MainIsTheFirstActiveMainCamera) {
    EXPECT_EQ(Camera::Main(scene), camera);
    auto& second = scene.CreateGameObject("second").AddComponent<Camera>();
    // The new camera could be main as well, but the older one keeps the role.
    EXPECT_EQ(Camera::Main(scene), camera);
    camera->GetGameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(scene), &second);
    second.SetMain(false);
    EXPECT_EQ(Camera::Main(scene), nullptr);
}

TEST_F(CameraTest, MainFollowsCamerasComingAndGoing) {
    GameObject& secondObject = scene.CreateGameObject("second");
    auto& second = secondObject.AddComponent<Camera>();
    GameObject& shelf = scene.CreateGameObject("shelf");
    shelf.SetActive(false);
    GameObject& thirdObject = scene.CreateGameObject("third", &shelf.GetTransform());
    auto& third = thirdObject.AddComponent<Camera>();
    Ref<Camera> first(camera);

    scene.Destroy(camera->GetGameObject());
    EXPECT_EQ(Camera::Main(scene), &second);  // a camera on its way out is not the main one
    scene.Step(0.1f);
    EXPECT_FALSE(first);
    EXPECT_EQ(Camera::Main(scene), &second);

    second.SetEnabled(false);
    EXPECT_EQ(Camera::Main(scene), nullptr);
    // Without the inactive shelf above it, third becomes active and takes the role that nobody
    // held.
    thirdObject.GetTransform().SetParent(nullptr);
    EXPECT_EQ(Camera::Main(scene), &third);
    second.SetEnabled(true);
    // Created before third, so it takes the role back as soon as it is enabled.
    EXPECT_EQ(Camera::Main(scene), &second);

    // A camera added to an older object still counts from its own creation.
    auto& onTheShelf = shelf.AddComponent<Camera>();
    shelf.SetActive(true);
    scene.Destroy(second);
    scene.Step(0.1f);
    EXPECT_EQ(Camera::Main(scene), &third);
    third.SetMain(false);
    EXPECT_EQ(Camera::Main(scene), &onTheShelf);
}

}  // namespace
}  // namespace rue::engine
