#pragma once

#include <DetourNavMeshQuery.h>

#include <vector>

#include "engine/Math/MathUtil.h"

namespace rue::engine {

// Where a shortest walk on the mesh ends: whether one was found at all,
// whether it reaches the end's polygon (or stops short, on another
// island), and the point it ends on (the end, or the nearest point of the
// last polygon reached). Private to engine/Navigation.
struct PathEnd {
    bool found = false;
    bool reachesEnd = false;
    Vector3 goal{0.0f};
};

// The corners of the shortest walk from `start` on polygon `startRef` to
// `end` on `endRef`, the first where it starts, at most `maxCorners` of
// them (and at most 256); none when either polygon is missing (0) or no
// walk is found.
PathEnd StraightPath(const dtNavMeshQuery& query, const dtQueryFilter& filter, dtPolyRef startRef,
                     const float* start, dtPolyRef endRef, const float* end, int maxCorners,
                     std::vector<Vector3>& corners);

}  // namespace rue::engine
