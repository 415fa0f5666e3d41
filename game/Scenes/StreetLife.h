#pragma once

#include "engine/Navigation/NavMesh.h"

namespace rue {

// How the street's navigation mesh is built from its walkable areas.
engine::NavMeshSettings StreetNavMeshSettings();

}  // namespace rue
