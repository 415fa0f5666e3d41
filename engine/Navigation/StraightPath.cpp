/*
 * Asks Detour for the chain of polygons between two points and then pulls it tight into corner
 * points, using fixed buffers on the stack.
 */
#include "engine/Navigation/StraightPath.h"

#include <DetourCommon.h>

#include <algorithm>

#include "engine/Navigation/MeshPoints.h"

namespace rue::engine {
namespace {

// Bounds both polygons and corners. A longer route is cut off there, so it ends short of the end
// polygon.
constexpr int kMaxPathPolygons = 256;

}  // namespace

PathEnd StraightPath(const dtNavMeshQuery& query, const dtQueryFilter& filter, dtPolyRef startRef,
                     const float* start, dtPolyRef endRef, const float* end, int maxCorners,
                     std::vector<Vector3>& corners) {
    corners.clear();
    dtPolyRef path[kMaxPathPolygons];
    int count = 0;
    if (startRef == 0 || endRef == 0 ||
        dtStatusFailed(query.findPath(startRef, endRef, start, end, &filter, path, &count,
                                      kMaxPathPolygons)) ||
        count == 0) {
        return {};
    }
    float goal[3];
    dtVcopy(goal, end);
    // Detour also succeeds with a partial path, so the goal is moved onto the last polygon
    // reached.
    if (path[count - 1] != endRef) {
        query.closestPointOnPoly(path[count - 1], end, goal, nullptr);
    }
    float straight[3 * kMaxPathPolygons];
    unsigned char flags[kMaxPathPolygons];
    dtPolyRef refs[kMaxPathPolygons];
    int straightCount = 0;
    // The smaller limit keeps Detour within the arrays: asking for 1000 corners yields at most
    // 256, at three floats each.
    query.findStraightPath(start, goal, path, count, straight, flags, refs, &straightCount,
                           std::min(maxCorners, kMaxPathPolygons));
    for (int i = 0; i < straightCount; ++i) {
        corners.push_back(ToVector(straight + 3 * i));
    }
    return {true, path[count - 1] == endRef, ToVector(goal)};
}

}  // namespace rue::engine
