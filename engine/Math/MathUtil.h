#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace rue::engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;

// Axes of the world: y is up, and an object with no rotation looks along +z,
// so turning +90 degrees about y makes it face +x.
inline constexpr Vector3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 kRight{1.0f, 0.0f, 0.0f};

inline Quaternion IdentityRotation() {
    return Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
}

// Rotation of `degrees` about the vertical axis (no tilt).
Quaternion YawRotation(float degrees);

// Rotation from angles in degrees, applied about z, then x, then y.
Quaternion EulerRotation(float xDegrees, float yDegrees, float zDegrees);

// The rotation that looks along `forward` with `up` as close to up as it can
// be. A zero forward gives no rotation.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = kUp);

// Spherical interpolation along the shortest arc; t is clamped to [0, 1].
Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t);

// A ray through space: origin and a unit direction.
struct Ray {
    Vector3 origin{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// A plane: points p with dot(normal, p) + distance == 0.
struct Plane {
    Vector3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;

    Plane() = default;
    // The plane through `point` facing `inNormal` (normalised here).
    Plane(const Vector3& inNormal, const Vector3& point);

    // Where `ray` meets the plane: true with the distance along the ray when
    // it hits in front of its origin; false when parallel or behind (then
    // `enter` is the signed distance, or 0 when parallel).
    bool Raycast(const Ray& ray, float& enter) const;
};

}  // namespace rue::engine
