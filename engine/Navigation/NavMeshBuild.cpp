/*
 * Turns walkable outlines into a Detour navigation mesh. Triangulate cuts each outline into
 * triangles, and BuildNavMesh passes them all through Recast: height field, compact field,
 * regions, contours, polygons and height detail, which Detour then packs into its own data. Each
 * stage reads the result of the one before, so their order is fixed. Any failure throws, and the
 * owning pointers free the stages already built. BuildNavMesh divides by the cell sizes without
 * checking them, so the settings must have passed ValidateSettings first.
 */
#include "engine/Navigation/NavMeshBuild.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/Math/Polygon.h"

namespace rue::engine {
namespace {

// Size of the query's node pool; a Detour search that uses it up ends with a partial path.
constexpr int kMaxSearchNodes = 2048;

// Recast objects come from its own rcAlloc calls and must go back through the matching rcFree
// call, not a plain delete.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourDeleter {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshDeleter {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailDeleter {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

// Returns the error instead of throwing it, so that each call site shows the throw.
std::runtime_error BuildError(const std::string& what) {
    return std::runtime_error("navigation mesh: " + what);
}

// Twice the signed area of triangle (a, b, c) seen from above (x, z).
float Cross2D(const Vector3& a, const Vector3& b, const Vector3& c) {
    // With a = (0, 0), b = (1, 0), c = (0, 1) in (x, z) this gives 1 * 1 - 0 * 0 = 1; swapping b
    // and c gives -1.
    return (b.x - a.x) * (c.z - a.z) - (b.z - a.z) * (c.x - a.x);
}

// `sign` is the outline's winding (1 or -1), so one test serves both. Points on an edge count as
// inside.
bool InsideTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c,
                    float sign) {
    return sign * Cross2D(a, b, p) >= 0.0f && sign * Cross2D(b, c, p) >= 0.0f &&
           sign * Cross2D(c, a, p) >= 0.0f;
}

// Cuts a simple polygon into triangles by clipping ears, in the outline's
// own winding. Throws when the outline is degenerate or crosses itself.
void Triangulate(const std::vector<Vector3>& outline, std::size_t areaIndex,
                 std::vector<Vector3>& triangles) {
    const std::string name = "walkable area " + std::to_string(areaIndex);
    if (outline.size() < 3) {
        throw BuildError(name + " has " + std::to_string(outline.size()) +
                         " points, needs at least 3");
    }
    // Must come before the geometry: comparisons with NaN are false, so such a point would pass
    // the collinearity test below unnoticed.
    for (const Vector3& p : outline) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
            throw BuildError(name + " has a point that is not a finite number");
        }
    }
    // Drop repeated and collinear points: they are never ears.
    std::vector<Vector3> points = outline;
    // Compared with twice a triangle's area, so it is in square units, not a distance.
    constexpr float kEpsilon = 1e-6f;
    // Each removal gives the neighbours new triangles, so the scan starts over until a pass
    // removes nothing. In (0, 0), (1, 0), (2, 0), (2, 2), (0, 2) the second point goes and four
    // stay.
    for (bool changed = true; changed && points.size() >= 3;) {
        changed = false;
        for (std::size_t i = 0; i < points.size() && points.size() >= 3; ++i) {
            const Vector3& prev = points[(i + points.size() - 1) % points.size()];
            const Vector3& next = points[(i + 1) % points.size()];
            if (std::fabs(Cross2D(prev, points[i], next)) <= kEpsilon) {
                points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
                // The erase invalidates `prev` and `next`, so the scan must be left here.
                break;
            }
        }
    }
    // Also reached by a vertical wall, whose points lie on one line when seen from above.
    if (points.size() < 3) {
        throw BuildError(name + " has no area");
    }
    std::vector<Vector2> seenFromAbove;
    seenFromAbove.reserve(points.size());
    for (const Vector3& p : points) {
        seenFromAbove.emplace_back(p.x, p.z);
    }
    if (FirstCrossing(seenFromAbove)) {
        throw BuildError(name + " is not a simple polygon (its outline crosses itself)");
    }
    // Shoelace sum, whose sign gives the winding: (0, 0), (1, 0), (1, 1), (0, 1) adds up to 0 + 1
    // + 1 + 0 = 2, so sign is 1; the reverse order gives -2.
    float twiceArea = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector3& a = points[i];
        const Vector3& b = points[(i + 1) % points.size()];
        twiceArea += a.x * b.z - b.x * a.z;
    }
    const float sign = twiceArea > 0.0f ? 1.0f : -1.0f;

    // Indices of the corners not yet clipped. `points` itself stays unchanged, so corners can be
    // told apart by index.
    std::vector<std::size_t> ring(points.size());
    for (std::size_t i = 0; i < ring.size(); ++i) {
        ring[i] = i;
    }
    // Each round removes one corner and adds one triangle, so n corners end as n - 2 triangles: a
    // pentagon gives two here and the last one after the loop.
    while (ring.size() > 3) {
        bool clipped = false;
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const std::size_t ip = ring[(i + ring.size() - 1) % ring.size()];
            const std::size_t ic = ring[i];
            const std::size_t in = ring[(i + 1) % ring.size()];
            const Vector3& a = points[ip];
            const Vector3& b = points[ic];
            const Vector3& c = points[in];
            if (sign * Cross2D(a, b, c) <= kEpsilon) {
                continue;  // reflex corner
            }
            // Another remaining corner inside the triangle means the outline reaches into it, and
            // cutting it off would cover ground outside the area.
            bool empty = true;
            for (std::size_t other : ring) {
                if (other != ip && other != ic && other != in &&
                    InsideTriangle(points[other], a, b, c, sign)) {
                    empty = false;
                    break;
                }
            }
            if (!empty) {
                continue;
            }
            // Keeps the outline's winding, whichever it is; BuildNavMesh turns the triangles face
            // up later.
            triangles.insert(triangles.end(), {a, b, c});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        // A whole pass without an ear would repeat unchanged, so without this throw the loop would
        // never end.
        if (!clipped) {
            throw BuildError(name + " is not a simple polygon (its outline crosses itself)");
        }
    }
    triangles.insert(triangles.end(), {points[ring[0]], points[ring[1]], points[ring[2]]});
}

}  // namespace

// The corners are turned about the origin and then moved, so the rectangle spins about its own
// centre. Size 4 x 2 at (10, 0, 5) without yaw spans x 8 to 12 and z 4 to 6.
WalkableArea WalkableArea::Rectangle(const Vector3& center, float sizeX, float sizeZ,
                                     float yawDegrees) {
    const Quaternion turn = YawRotation(yawDegrees);
    const float hx = sizeX * 0.5f;
    const float hz = sizeZ * 0.5f;
    WalkableArea area;
    // Listed in order around the edge; any other order would make the outline cross itself.
    for (const Vector3& corner :
         {Vector3{-hx, 0, -hz}, Vector3{hx, 0, -hz}, Vector3{hx, 0, hz}, Vector3{-hx, 0, hz}}) {
        area.outline.push_back(center + turn * corner);
    }
    return area;
}

void ValidateSettings(const NavMeshSettings& s) {
    // The conditions state what must hold rather than what must not, so a NaN fails its comparison
    // and is rejected too.
    auto require = [](bool ok, const char* what) {
        if (!ok) {
            throw std::invalid_argument(std::string("navigation mesh settings: ") + what);
        }
    };
    require(s.cellSize > 0.0f, "cellSize must be positive");
    require(s.cellHeight > 0.0f, "cellHeight must be positive");
    require(s.agentRadius >= 0.0f, "agentRadius must not be negative");
    require(s.agentHeight > 0.0f, "agentHeight must be positive");
    require(s.agentMaxClimb >= 0.0f, "agentMaxClimb must not be negative");
    require(s.agentMaxSlopeDegrees >= 0.0f && s.agentMaxSlopeDegrees < 90.0f,
            "agentMaxSlopeDegrees must lie in [0, 90)");
    require(s.snapHalfExtents.x > 0.0f && s.snapHalfExtents.y > 0.0f && s.snapHalfExtents.z > 0.0f,
            "snapHalfExtents must be positive");
    require(s.maxCrowdStep > 0.0f, "maxCrowdStep must be positive");
    require(s.maxCrowdSubsteps >= 1, "maxCrowdSubsteps must be at least 1");
    require(s.initialAgentCapacity >= 1, "initialAgentCapacity must be at least 1");
    require(s.maxAgentRadius > 0.0f, "maxAgentRadius must be positive");
}

BuiltNavMesh BuildNavMesh(const std::vector<WalkableArea>& areas, const NavMeshSettings& settings) {
    std::vector<Vector3> triangles;
    for (std::size_t i = 0; i < areas.size(); ++i) {
        Triangulate(areas[i].outline, i, triangles);
    }
    // Happens only without areas, since Triangulate either adds a triangle or throws. Both
    // pointers in the result are then null.
    if (triangles.empty()) {
        return {};
    }

    const NavMeshSettings& s = settings;
    std::vector<float> verts;
    std::vector<int> tris;
    verts.reserve(triangles.size() * 3);
    // Triangles share no vertices: the first uses indices 0, 1, 2, the next 3, 4, 5. Rasterizing
    // needs no shared edges.
    for (std::size_t t = 0; t < triangles.size(); t += 3) {
        // Recast takes walkable faces with their normal pointing up.
        Vector3 a = triangles[t];
        Vector3 b = triangles[t + 1];
        Vector3 c = triangles[t + 2];
        // A negative y means the face looks down, and Recast would not mark it walkable. Swapping
        // two corners flips it.
        if (glm::cross(b - a, c - a).y < 0.0f) {
            std::swap(b, c);
        }
        for (const Vector3& p : {a, b, c}) {
            tris.push_back(static_cast<int>(verts.size() / 3));
            verts.insert(verts.end(), {p.x, p.y, p.z});
        }
    }
    const int nv = static_cast<int>(verts.size() / 3);
    const int nt = static_cast<int>(tris.size() / 3);

    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlopeDegrees;
    // Height and radius round up and climb rounds down, so the agent is never taken as smaller or
    // more able than it is. With cells 0.5 high, a height of 1.8 becomes 4 cells and a climb of
    // 0.7 becomes 1.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    // World length turned into cells: 12 at a cell size of 0.5 is 24.
    cfg.maxEdgeLen = static_cast<int>(12.0f / s.cellSize);
    cfg.maxSimplificationError = 1.3f;
    // An area, so it is divided by the cell size squared: 2 at a cell size of 0.5 is 8 cells. The
    // merge area below is already in cells, 400 whatever their size.
    cfg.minRegionArea = static_cast<int>(s.minRegionArea / (s.cellSize * s.cellSize));
    cfg.mergeRegionArea = static_cast<int>(20.0f * 20.0f);
    // Detour's own limit; its data builder refuses polygons with more corners.
    cfg.maxVertsPerPoly = 6;
    // Cells of 0.1 would give 0.6, so 0.9 is used; cells of 0.3 give 1.8.
    cfg.detailSampleDist = std::max(0.9f, 6.0f * s.cellSize);
    cfg.detailSampleMaxError = s.cellHeight;
    rcCalcBounds(verts.data(), nv, cfg.bmin, cfg.bmax);
    // A flat area would otherwise have a box of no height. At y = 0 with cellHeight 0.2 and
    // agentHeight 2 the box runs from -0.4 to 2.4.
    cfg.bmin[1] -= 2.0f * s.cellHeight;
    cfg.bmax[1] += s.agentHeight + 2.0f * s.cellHeight;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    // Checked before the grid is allocated, and multiplied as long long because the product can
    // overflow an int. 4000 x 4000 cells still pass.
    if (static_cast<long long>(cfg.width) * cfg.height > 16'000'000LL) {
        throw BuildError("the walkable areas span " + std::to_string(cfg.width) + " x " +
                         std::to_string(cfg.height) + " cells; use a larger cell size");
    }

    // False turns Recast's logging and timers off, so failures show only in the return values.
    rcContext ctx(false);
    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax,
                                       cfg.cs, cfg.ch)) {
        throw BuildError("cannot allocate the height field");
    }
    // Must start at zero (not walkable), because the marking call writes only the triangles that
    // are flat enough.
    std::vector<unsigned char> triAreas(static_cast<std::size_t>(nt), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nv, tris.data(), nt,
                            triAreas.data());
    if (!rcRasterizeTriangles(&ctx, verts.data(), nv, tris.data(), triAreas.data(), nt, *solid,
                              cfg.walkableClimb)) {
        throw BuildError("cannot rasterize the walkable areas");
    }
    // The areas are walkable by definition, so their borders are not
    // ledges: only overhangs and low ceilings are filtered.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    // Has to run before the compact field is built, which takes over only spans still marked
    // walkable.
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactDeleter> chf(rcAllocCompactHeightfield());
    if (!chf ||
        !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) {
        throw BuildError("cannot build the compact height field");
    }
    // No later stage reads the solid field, so its memory is released early.
    solid.reset();
    // Eroding by the agent's radius first lets the mesh be walked by the agent's centre. The
    // regions grow from the distance field, so that must exist before them.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
        throw BuildError("cannot partition the walkable areas");
    }
    std::unique_ptr<rcContourSet, ContourDeleter> contours(rcAllocContourSet());
    if (!contours ||
        !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours)) {
        throw BuildError("cannot trace the walkable outlines");
    }
    std::unique_ptr<rcPolyMesh, PolyMeshDeleter> mesh(rcAllocPolyMesh());
    if (!mesh || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *mesh)) {
        throw BuildError("cannot build the polygons");
    }
    // Recast counts an empty mesh as success, so it is caught here. A strip 0.8 wide, for example,
    // vanishes when eroded by a radius of 0.5 from both sides.
    if (mesh->npolys == 0) {
        throw BuildError("the walkable areas leave no room for an agent of radius " +
                         std::to_string(s.agentRadius));
    }
    std::unique_ptr<rcPolyMeshDetail, DetailDeleter> detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&ctx, *mesh, *chf, cfg.detailSampleDist,
                                          cfg.detailSampleMaxError, *detail)) {
        throw BuildError("cannot build the height detail");
    }
    // Recast leaves the flags to the caller, and a Detour filter skips polygons that have none of
    // its included flags.
    for (int i = 0; i < mesh->npolys; ++i) {
        mesh->flags[i] = kWalkableFlag;
    }

    // Zeroed, so there are no off-mesh links and the single tile sits at (0, 0). The pointers only
    // borrow from `mesh` and `detail`, which must live until the data is created.
    dtNavMeshCreateParams params{};
    params.verts = mesh->verts;
    params.vertCount = mesh->nverts;
    params.polys = mesh->polys;
    params.polyAreas = mesh->areas;
    params.polyFlags = mesh->flags;
    params.polyCount = mesh->npolys;
    params.nvp = mesh->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // In world units here, unlike the cell counts in `cfg`.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    rcVcopy(params.bmin, mesh->bmin);
    rcVcopy(params.bmax, mesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    // Lets Detour find nearby polygons through a tree of boxes instead of testing every one.
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        throw BuildError("the walkable areas make too large a mesh (" +
                         std::to_string(mesh->nverts) + " vertices); use a larger cell size");
    }
    NavMeshPtr built(dtAllocNavMesh());
    // With DT_TILE_FREE_DATA the mesh owns `data` once init succeeds; until then it is still held
    // here, so the failure path frees it.
    if (!built || dtStatusFailed(built->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        throw BuildError("cannot initialise the mesh");
    }
    // The query keeps a plain pointer to the mesh, so the mesh must outlive it. Moving the owning
    // pointers into the result leaves that address valid.
    QueryPtr madeQuery(dtAllocNavMeshQuery());
    if (!madeQuery || dtStatusFailed(madeQuery->init(built.get(), kMaxSearchNodes))) {
        throw BuildError("cannot initialise the mesh queries");
    }
    BuiltNavMesh result;
    result.nav = std::move(built);
    result.query = std::move(madeQuery);
    result.polygonCount = mesh->npolys;
    return result;
}

}  // namespace rue::engine
