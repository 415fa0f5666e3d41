/*
 * Builds rotations from angles or directions, blends them, and intersects rays with planes. The
 * rotations rest on the world axes from the header, and near-zero lengths are caught before
 * anything is divided by them.
 */
#include "engine/Math/MathUtil.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace rue::engine {

Quaternion YawRotation(float degrees) {
    return glm::angleAxis(glm::radians(degrees), kUp);
}

Quaternion EulerRotation(float xDegrees, float yDegrees, float zDegrees) {
    const Quaternion qx = glm::angleAxis(glm::radians(xDegrees), kRight);
    const Quaternion qy = glm::angleAxis(glm::radians(yDegrees), kUp);
    const Quaternion qz = glm::angleAxis(glm::radians(zDegrees), kForward);
    // A quaternion product applies its right factor first.
    return qy * qx * qz;
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const float length = glm::length(forward);
    if (length < 1e-6f) {
        return IdentityRotation();
    }
    const Vector3 f = forward / length;
    // Up crossed with forward gives right: (0, 1, 0) and (0, 0, 1) give (1, 0, 0).
    Vector3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f) {
        // Looking straight up or down: any right axis will do.
        r = glm::cross(kForward, f);
        // Reached when forward runs along z and so does up, which leaves x perpendicular to both.
        if (glm::length(r) < 1e-6f) {
            r = kRight;
        }
    }
    r = glm::normalize(r);
    const Vector3 u = glm::cross(f, r);
    glm::mat3 basis(r, u, f);  // columns: local x, y, z in world space
    return glm::normalize(glm::quat_cast(basis));
}

Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t) {
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    Quaternion target = to;
    // A quaternion and its negative are the same rotation; a negative dot product means the other
    // sign is nearer.
    if (glm::dot(from, to) < 0.0f) {
        target = -to;  // the shorter way round
    }
    return glm::normalize(glm::slerp(from, target, t));
}

// The distance uses the member normal, already normalised because it is declared first.
Plane::Plane(const Vector3& inNormal, const Vector3& point)
    : normal(glm::normalize(inNormal)), distance(-glm::dot(normal, point)) {}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float denominator = glm::dot(ray.direction, normal);
    // From (0, 5, 0) straight down onto the plane y = 0, this is -5 and the denominator -1, so
    // enter is 5.
    const float numerator = -glm::dot(ray.origin, normal) - distance;
    if (std::fabs(denominator) < 1e-12f) {
        enter = 0.0f;
        return false;
    }
    enter = numerator / denominator;
    return enter > 0.0f;
}

}  // namespace rue::engine
