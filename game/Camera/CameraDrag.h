#pragma once

#include "engine/Math/MathUtil.h"

#include "engine/Scene/Ref.h"

namespace rue::engine {
class Camera;
class Scene;
class Transform;
}  // namespace rue::engine

namespace rue {

// The movement both panning cameras share: the street is dragged along the
// world x axis on the plane z = 0, glides on with damping once let go, and
// springs back inside its soft limits; it never goes more than
// `HardLimitMargin` beyond them.
namespace camera_drag {

inline constexpr float HardLimitMargin = 10.0f;  // world units past a soft limit
inline constexpr float SpringRate = 10.0f;       // share of the gap closed per second
// A glide to a chosen place (GlideTowards) closes this share of the gap per
// second, at most `GlideMaxSpeed` world units per second, and ends within
// `GlideArrival` units of the place.
inline constexpr float GlideRate = 4.0f;
inline constexpr float GlideMaxSpeed = 60.0f;
inline constexpr float GlideArrival = 0.01f;

// The scene's main camera, kept in `cache` between frames (finding it walks
// the scene's objects); looked up again once it is gone or no longer main.
engine::Camera* MainCamera(const engine::Scene& scene, engine::Ref<engine::Camera>& cache);

// The drag plane: normal (0, 0, -1) through the origin.
engine::Plane DragPlane();

// Where the camera's ray through `screenPoint` meets `plane`. A ray along
// the plane gives its own origin; a meeting behind the camera counts too.
engine::Vector3 ProjectOnPlane(const engine::Camera& camera, const engine::Plane& plane,
                               const engine::Vector2& screenPoint);

// Clamps `camera`'s world x to [minimumX - 10, maximumX + 10].
void CheckHardLimits(engine::Transform& camera, float minimumX, float maximumX);

// One drag step: moves `camera` by the street's motion under the pointer
// from `lastScreenPoint` to `screenPoint` and returns that move along x
// (world units). Both points are projected before the camera moves.
float DragStep(engine::Camera& camera, const engine::Plane& plane,
               const engine::Vector2& lastScreenPoint, const engine::Vector2& screenPoint,
               float minimumX, float maximumX);

// One glide step of `object` with `velocity` (world units per second),
// damped by `drag` per second, and the spring back inside the soft limits.
void GlideStep(engine::Transform& object, engine::Transform& camera, engine::Vector3& velocity,
               float drag, float minimumX, float maximumX, float deltaTime);

// One step of `object`'s glide to the world x `target`, easing in as it
// nears it; returns true once it is there (it is then put exactly there).
bool GlideTowards(engine::Transform& object, float target, float deltaTime);

}  // namespace camera_drag
}  // namespace rue
