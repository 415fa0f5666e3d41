#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>
#include <vector>

#include "engine/Navigation/NavMesh.h"

namespace rue::engine {

// Building a navigation mesh from walkable areas: the outlines checked and
// cut into triangles, then Recast's voxel pipeline and Detour's mesh data.
// Private to the navigation code (it names Recast and Detour types).

// Every polygon carries this flag; the query filter admits it.
constexpr unsigned short kWalkableFlag = 1;

struct NavMeshDeleter {
    void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
};
struct QueryDeleter {
    void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
};

using NavMeshPtr = std::unique_ptr<dtNavMesh, NavMeshDeleter>;
using QueryPtr = std::unique_ptr<dtNavMeshQuery, QueryDeleter>;

struct BuiltNavMesh {
    NavMeshPtr nav;  // null when there were no areas
    QueryPtr query;
    int polygonCount = 0;
};

// Throws std::invalid_argument naming the first setting out of its range.
void ValidateSettings(const NavMeshSettings& settings);

// The mesh of `areas` (an empty one without areas). Throws
// std::runtime_error naming the fault: a malformed outline (too few
// points, a point that is not finite, no area, crossing itself) or a mesh
// that cannot be built (too large, nothing walkable left).
BuiltNavMesh BuildNavMesh(const std::vector<WalkableArea>& areas, const NavMeshSettings& settings);

}  // namespace rue::engine
