#pragma once

#include <DetourNavMesh.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/Math/MathUtil.h"

namespace rue::engine {

// Points as the navigation code hands them to Detour and remembers them.
// Private to engine/Navigation.

inline Vector3 ToVector(const float* v) {
    return {v[0], v[1], v[2]};
}

inline void FromVector(const Vector3& v, float* out) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}

// An exact point as a key: agents leave from where the last walk ended and
// head for the same waypoints, to the bit.
struct PointKey {
    std::uint32_t bits[3];
    bool operator==(const PointKey&) const = default;

    static PointKey Of(const Vector3& p) {
        PointKey k;
        std::memcpy(&k.bits[0], &p.x, sizeof(float));
        std::memcpy(&k.bits[1], &p.y, sizeof(float));
        std::memcpy(&k.bits[2], &p.z, sizeof(float));
        return k;
    }
};

struct PointKeyHash {
    std::size_t operator()(const PointKey& k) const {
        std::uint64_t h = 1469598103934665603ULL;
        for (const std::uint32_t b : k.bits) {
            h = (h ^ b) * 1099511628211ULL;
        }
        return static_cast<std::size_t>(h);
    }
};

// A point moved onto the mesh: its polygon (0: none near) and the point.
struct Snapped {
    dtPolyRef ref = 0;
    Vector3 nearest{0.0f};
};

// Past this many entries a memo of points starts again: agents moved by
// hand (or warped) could fill it with points used once.
constexpr std::size_t kMaxRememberedPoints = 4096;

}  // namespace rue::engine
