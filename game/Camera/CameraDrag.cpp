/*
 * Stateless maths for panning a camera along the street: screen points become points on the street
 * plane, and their difference moves the camera. The caller keeps the velocity, last pointer
 * position and cached camera between frames and passes them in. DragStep and GlideStep both clamp
 * to the hard limits right after moving, and only GlideStep then pulls back towards the soft ones.
 */
#include "game/Camera/CameraDrag.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Render/Camera.h"
#include "engine/Scene/Transform.h"

namespace rue::camera_drag {

engine::Camera* MainCamera(const engine::Scene& scene, engine::Ref<engine::Camera>& cache) {
    engine::Camera* camera = cache.Get();
    // A disabled or inactive camera also triggers a new lookup. A failed lookup caches null, so
    // the search repeats on the next call.
    if (camera == nullptr || !camera->IsMain() || !camera->IsActiveAndEnabled()) {
        camera = engine::Camera::Main(scene);
        cache = camera;
    }
    return camera;
}

engine::Plane DragPlane() {
    return engine::Plane(engine::Vector3{0.0f, 0.0f, -1.0f}, engine::Vector3{0.0f});
}

engine::Vector3 ProjectOnPlane(const engine::Camera& camera, const engine::Plane& plane,
                               const engine::Vector2& screenPoint) {
    const engine::Ray ray = camera.ScreenPointToRay(screenPoint);
    const float denominator = glm::dot(ray.direction, plane.normal);
    // A zero denominator always falls below this floor, so the division is never by zero and
    // distance stays 0.
    const float zeroBelow =
        std::max(1e-6f * std::fabs(denominator), 8.0f * std::numeric_limits<float>::min());
    float distance = 0.0f;
    if (std::fabs(denominator) >= zeroBelow) {
        // Solves for the ray parameter: an origin at z = -10 looking along +z gives (-10 - 0) / -1
        // = 10, which lands on z = 0.
        distance = (-glm::dot(ray.origin, plane.normal) - plane.distance) / denominator;
    }
    return ray.origin + ray.direction * distance;
}

void CheckHardLimits(engine::Transform& camera, float minimumX, float maximumX) {
    engine::Vector3 position = camera.Position();
    const engine::Vector3 before = position;
    if (position.x < minimumX - HardLimitMargin) {
        position.x = minimumX - HardLimitMargin;
    }
    if (position.x > maximumX + HardLimitMargin) {
        position.x = maximumX + HardLimitMargin;
    }
    // Writes only on a real change; CameraMovementPC compares transform versions to tell whether
    // anything moved.
    if (position != before) {
        camera.SetPosition(position);
    }
}

float DragStep(engine::Camera& camera, const engine::Plane& plane,
               const engine::Vector2& lastScreenPoint, const engine::Vector2& screenPoint,
               float minimumX, float maximumX) {
    const engine::Vector3 a = ProjectOnPlane(camera, plane, lastScreenPoint);
    const engine::Vector3 b = ProjectOnPlane(camera, plane, screenPoint);
    // Old point minus new, so the camera moves against the pointer: from street x 5 to 3 it moves
    // by +2, which brings 5 back under the pointer. The result is returned unclamped even if the
    // hard limit cuts the move short.
    const float dx = a.x - b.x;
    engine::Transform& transform = camera.GetTransform();
    transform.Translate(engine::Vector3{dx, 0.0f, 0.0f}, engine::Space::Self);
    CheckHardLimits(transform, minimumX, maximumX);
    return dx;
}

void GlideStep(engine::Transform& object, engine::Transform& camera, engine::Vector3& velocity,
               float drag, float minimumX, float maximumX, float deltaTime) {
    object.Translate(velocity * deltaTime, engine::Space::Self);
    CheckHardLimits(camera, minimumX, maximumX);
    // The clamp keeps a long frame from reversing the velocity. With drag 0.8 and a 0.5 s frame,
    // 0.6 of it remains.
    velocity *= 1.0f - std::clamp(drag * deltaTime, 0.0f, 1.0f);
    const engine::Vector3 position = object.Position();
    float target = 0.0f;
    if (position.x < minimumX) {
        target = minimumX;
    } else if (position.x > maximumX) {
        target = maximumX;
    } else {
        return;
    }
    // Outside the soft limits the spring replaces the glide, so leftover speed cannot work against
    // it.
    velocity = engine::Vector3{0.0f};
    const engine::Vector3 goal{target, position.y, position.z};
    // At 5 units past a limit, a 0.02 s frame closes 0.2 of the gap, which is 1 unit; the clamp
    // prevents overshooting on long frames.
    object.SetPosition(position +
                       (goal - position) * std::clamp(SpringRate * deltaTime, 0.0f, 1.0f));
}

bool GlideTowards(engine::Transform& object, float target, float deltaTime) {
    engine::Vector3 position = object.Position();
    const float gap = target - position.x;
    if (std::fabs(gap) <= GlideArrival) {
        position.x = target;
        object.SetPosition(position);
        return true;
    }
    const float reach = GlideMaxSpeed * deltaTime;
    // In a 0.02 s frame reach is 1.2: a gap of 100 asks for 8 and is cut to 1.2, while a gap of 10
    // moves 0.8. deltaTime must not be negative, or the clamp bounds would cross.
    position.x += std::clamp(gap * std::clamp(GlideRate * deltaTime, 0.0f, 1.0f), -reach, reach);
    object.SetPosition(position);
    return false;
}

}  // namespace rue::camera_drag
