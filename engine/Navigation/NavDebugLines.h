#pragma once

#include <vector>

#include "engine/Math/MathUtil.h"

namespace rue::engine {

class NavMesh;

// The walkable mesh as line segments for a debug view: every edge of its
// triangles once, as consecutive pairs of world points.
std::vector<Vector3> NavMeshEdges(const NavMesh& mesh);

}  // namespace rue::engine
