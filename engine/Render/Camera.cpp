/*
 * Converts between world positions and screen pixels through one view-projection matrix.
 * WorldToScreenPoint applies it and ScreenPointToRay inverts it, so drawing and picking agree as
 * long as both use the same screen size. The overloads without a size take it from the scene's
 * Screen service.
 */
#include "engine/Render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Screen.h"

namespace rue::engine {

void Camera::SetClipPlanes(float nearClip, float farClip) {
    _nearClip = nearClip;
    _farClip = farClip;
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform& t = GetTransform();
    // The camera's pose without scale; then flip z, because the world looks
    // along +z while OpenGL's view space looks along -z.
    glm::mat4 pose = glm::translate(glm::mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
    // The inverse pose brings the world into the camera's frame, and the flip comes last: a point
    // 5 units ahead ends at z = -5.
    return glm::scale(glm::mat4(1.0f), Vector3(1.0f, 1.0f, -1.0f)) * glm::inverse(pose);
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
    return glm::perspective(glm::radians(_fieldOfView), aspect, _nearClip, _farClip);
}

Vector2 Camera::ScreenSize() const {
    if (const Screen* screen = GetScene().FindService<Screen>()) {
        return {static_cast<float>(screen->Width()), static_cast<float>(screen->Height())};
    }
    // A scene without a Screen service still gets usable pixel coordinates.
    return {static_cast<float>(Screen::DefaultWidth), static_cast<float>(Screen::DefaultHeight)};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return WorldToScreenPoint(world, ScreenSize());
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world, const Vector2& screenSize) const {
    const glm::vec4 clip = ViewProjection(screenSize.x / screenSize.y) * glm::vec4(world, 1.0f);
    // Measured in world units along the forward axis, unlike the nonlinear depth of clip space.
    // Behind the camera x and y come out mirrored, so check the sign of z first.
    const float depth = glm::dot(world - GetTransform().Position(), GetTransform().Forward());
    // The point lies in the camera's own plane and has no projection; the picture's centre avoids
    // dividing by zero.
    if (clip.w == 0.0f) {
        return {screenSize.x * 0.5f, screenSize.y * 0.5f, depth};
    }
    const float ndcX = clip.x / clip.w;
    const float ndcY = clip.y / clip.w;
    // Maps [-1, 1] to pixels: ndcX 0.5 on a width of 800 gives 600.
    return {(ndcX + 1.0f) * 0.5f * screenSize.x, (ndcY + 1.0f) * 0.5f * screenSize.y, depth};
}

Ray Camera::ScreenPointToRay(const Vector2& screenPoint) const {
    return ScreenPointToRay(screenPoint, ScreenSize());
}

Ray Camera::ScreenPointToRay(const Vector2& screenPoint, const Vector2& screenSize) const {
    const glm::mat4 inverse = glm::inverse(ViewProjection(screenSize.x / screenSize.y));
    const float ndcX = screenPoint.x / screenSize.x * 2.0f - 1.0f;
    const float ndcY = screenPoint.y / screenSize.y * 2.0f - 1.0f;
    // Depths -1 and 1 are the near and far planes in OpenGL's clip space.
    glm::vec4 nearPoint = inverse * glm::vec4(ndcX, ndcY, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(ndcX, ndcY, 1.0f, 1.0f);
    // Unprojected points are homogeneous and become positions only after division by w.
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    Ray ray;
    ray.origin = Vector3(nearPoint);
    ray.direction = glm::normalize(Vector3(farPoint) - Vector3(nearPoint));
    return ray;
}

Camera* Camera::Main(const Scene& scene) {
    for (Camera* camera : scene.Listed<Camera>()) {
        if (camera->IsMain() && camera->IsActiveAndEnabled() &&
            !camera->GetGameObject().IsDestroyed()) {
            return camera;
        }
    }
    return nullptr;
}

}  // namespace rue::engine
