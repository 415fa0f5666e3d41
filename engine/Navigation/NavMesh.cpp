#include "engine/Navigation/NavMesh.h"

#include "engine/Navigation/CrowdAgents.h"
#include "engine/Navigation/FlatMemo.h"
#include "engine/Navigation/MeshPoints.h"
#include "engine/Navigation/NavMeshBuild.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>

namespace rue::engine {
namespace {

constexpr int kMaxPathPolygons = 256;
// Corners looked at when measuring the distance left; a street walk has far
// fewer, and past this the rest is counted as a straight line.
constexpr int kMaxMeasuredCorners = 32;

}  // namespace

struct NavMesh::Impl {
    // A coarse walk's corners, planned once for a pair of ends and shared by
    // every agent walking between them.
    struct Route {
        std::vector<Vector3> corners;  // ahead of the start; the last is the end
        std::vector<float> left;       // walk from corners[i] to the end
        Vector3 end{0.0f};
    };
    struct RouteKey {
        PointKey from;
        PointKey to;
        bool operator==(const RouteKey&) const = default;
    };
    struct RouteKeyHash {
        std::size_t operator()(const RouteKey& k) const {
            return PointKeyHash{}(k.from) * 31u + PointKeyHash{}(k.to);
        }
    };
    static PointKey KeyOf(const Vector3& p) { return PointKey::Of(p); }
    static constexpr std::size_t kMaxCached = kMaxRememberedPoints;
    // How near the end of its last walk an agent still leaves from that end.
    static constexpr float kNearLastEnd = 1.0f;

    struct Slot {
        bool used = false;
        int crowdIndex = -1;  // -1: not on the mesh
        NavAgentParams params;
        Vector3 offMeshPosition{0.0f};  // where it stands while not on the mesh
        bool hasDestination = false;
        bool destinationValid = false;  // snapped onto the mesh
        dtPolyRef destinationRef = 0;
        Vector3 destination{0.0f};  // snapped
        Vector3 requestedDestination{0.0f};
        mutable float remaining = 0.0f;
        mutable CrowdAgents::Tail tail;  // see CrowdAgents::PathLength
        // The coarse walk (see EnterCoarse), as it stood after the coarse
        // step `walkedTo`: the steps since are walked when somebody asks.
        bool coarse = false;
        mutable bool routeStale = false;
        mutable std::shared_ptr<const Route> route;  // shared by walks of the same ends
        mutable std::size_t routeNext = 0;
        mutable Vector3 coarsePos{0.0f};
        mutable Vector3 coarseVel{0.0f};
        mutable std::int64_t walkedTo = 0;
        // Whether its crowd agent stands on the mesh (the crowd does not
        // move it while the walk is coarse).
        bool coarseWalking = false;
        mutable std::uint64_t remainingStamp = ~std::uint64_t{0};
    };

    NavMeshSettings settings;
    NavMeshPtr nav;
    QueryPtr query;
    std::unique_ptr<CrowdAgents> crowd;
    int capacity = 0;
    int polygonCount = 0;
    dtQueryFilter filter;
    std::vector<Slot> slots;
    std::vector<int> freeSlots;
    int agentCount = 0;
    mutable FlatMemo<PointKey, Snapped, PointKeyHash, kMaxCached> snaps;
    mutable FlatMemo<RouteKey, std::shared_ptr<const Route>, RouteKeyHash, kMaxCached> routes;
    // Corners of a walk being planned, kept so planning allocates only the
    // route it keeps.
    mutable std::vector<Vector3> scratchCorners;
    std::uint64_t stamp = 0;  // moves on whenever agents may have moved
    std::int64_t lastFrame = -1;
    std::int64_t steps = 0;         // steps made
    std::int64_t watchedStep = -2;  // `steps` when a view last saw an agent
    bool steered = false;
    // The coarse steps made since the crowd last steered, as runs of steps
    // of the same length (the first step's number and the length); each
    // walker is walked through those it has not walked yet when asked.
    struct Run {
        std::int64_t first;
        float dt;
    };
    std::vector<Run> coarseRuns;
    std::int64_t lastCoarseStep = 0;
    // Past this many runs every walker catches up and the older runs go.
    static constexpr std::size_t kMaxRuns = 1024;
    // Agents put on the mesh since the last coarse step, to enter the coarse
    // walk at the next one; after a steered step, every agent does.
    std::vector<AgentId> entering;
    bool enterAll = true;
    bool anyCoarse = false;

    Impl() {
        filter.setIncludeFlags(kWalkableFlag);
        filter.setExcludeFlags(0);
    }

    Slot& At(AgentId id) { return slots.at(static_cast<std::size_t>(id)); }
    const Slot& At(AgentId id) const { return slots.at(static_cast<std::size_t>(id)); }

    bool InCrowd(const Slot& s) const { return crowd && s.crowdIndex >= 0; }

    // The nearest polygon to `p` within the snap box, and the point on it;
    // remembered, as the same waypoints are asked for again and again.
    dtPolyRef Snap(const Vector3& p, float* nearest) const {
        if (!query) {
            return 0;
        }
        const PointKey key = KeyOf(p);
        if (const Snapped* found = snaps.Find(key)) {
            FromVector(found->nearest, nearest);
            return found->ref;
        }
        const dtPolyRef ref = SnapUncached(p, nearest);
        snaps.Put(key, Snapped{ref, ref != 0 ? ToVector(nearest) : Vector3{0.0f}});
        return ref;
    }

    dtPolyRef SnapUncached(const Vector3& p, float* nearest) const {
        float center[3];
        FromVector(p, center);
        float half[3];
        FromVector(settings.snapHalfExtents, half);
        dtPolyRef ref = 0;
        if (dtStatusFailed(query->findNearestPoly(center, half, &filter, &ref, nearest))) {
            return 0;
        }
        return ref;
    }

    // Puts the agent of `s` on the mesh near `position`, or leaves it off.
    void Place(Slot& s, const Vector3& position) {
        s.crowdIndex = -1;
        s.coarse = false;
        s.offMeshPosition = position;
        float nearest[3];
        if (!crowd || Snap(position, nearest) == 0) {
            return;
        }
        s.crowdIndex = crowd->Join(nearest, s.params, [this](auto&& visit) {
            for (Slot& other : slots) {
                if (other.used && other.crowdIndex >= 0) {
                    visit(other.crowdIndex);
                }
            }
        });
        capacity = crowd->Capacity();
        entering.push_back(static_cast<AgentId>(&s - slots.data()));
    }

    void RequestDestination(Slot& s) {
        s.remainingStamp = ~std::uint64_t{0};
        if (s.coarse) {
            CatchUp(s);  // the walk so far, before the new one is asked for
        }
        s.routeStale = true;
        if (!s.hasDestination) {
            return;
        }
        float nearest[3];
        const dtPolyRef ref = Snap(s.requestedDestination, nearest);
        s.destinationValid = ref != 0;
        s.destinationRef = ref;
        if (s.destinationValid) {
            s.destination = ToVector(nearest);
        }
        // A coarse walker asks the crowd again when it leaves the coarse walk.
        if (!crowd || s.crowdIndex < 0 || s.coarse) {
            return;
        }
        if (s.destinationValid) {
            crowd->RequestMoveTarget(s.crowdIndex, ref, nearest);
        } else {
            crowd->ResetMoveTarget(s.crowdIndex);
        }
    }

    // Coarse frames. The agent leaves the crowd's steering and walks the
    // corners of its shortest path, planned once per destination; a frame
    // costs a few arithmetic steps per walking agent whatever its length,
    // and only once somebody asks where the agent is (see CatchUp).
    // Entered during coarse step `steps`, which walks it first.
    void EnterCoarse(Slot& s) {
        s.coarse = true;
        s.coarsePos = crowd->Position(s.crowdIndex);
        s.coarseVel = Vector3{0.0f};
        s.routeStale = true;
        s.walkedTo = steps - 1;
        s.coarseWalking = crowd->IsWalking(s.crowdIndex);
        anyCoarse = true;
    }

    // Walks `s` through the coarse steps it has not walked yet, each as the
    // step itself would have: the same arithmetic in the same order, so
    // where it stands does not depend on when it is asked. Only the last
    // step's velocity is kept, so only that one is worked out.
    void CatchUp(const Slot& s) const {
        if (s.walkedTo < lastCoarseStep) {
            WalkOwedSteps(s);
        }
    }

    // One walker's owed steps, walked one step at a time: alone, or side by
    // side with other walkers (CatchUpTogether), as each walk is a chain of
    // dependent square roots and divisions and interleaved chains overlap.
    // Plain floats, each operation as the vector form does it (the
    // difference, the dot product left to right, the scaled step).
    struct Lane {
        const Slot* slot;
        std::int64_t step;
        std::vector<Run>::const_iterator run;
        std::int64_t runEnd;
        float dt;
        float stride;
        float speed;
        const Vector3* corners;
        std::size_t next;
        std::size_t count;
        float px;
        float py;
        float pz;
        Vector3 start;
    };

    // Sets `l` to walk the steps `s` owes; false when there is nothing to
    // walk (its slot is then as WalkOwedSteps leaves it).
    bool BeginLane(const Slot& s, Lane& l) const {
        l.step = s.walkedTo + 1;
        s.walkedTo = lastCoarseStep;
        if (s.routeStale) {
            PlanRoute(s);
        }
        l.count = s.route ? s.route->corners.size() : 0;
        l.next = s.routeNext;
        if (l.next >= l.count) {
            s.coarseVel = Vector3{0.0f};
            return false;
        }
        l.slot = &s;
        l.corners = s.route->corners.data();
        l.speed = std::max(0.0f, s.params.speed);
        l.run = coarseRuns.end() - 1;
        while (l.run->first > l.step) {
            --l.run;
        }
        EnterRun(l);
        l.px = s.coarsePos.x;
        l.py = s.coarsePos.y;
        l.pz = s.coarsePos.z;
        l.start = s.coarsePos;
        return true;
    }

    void EnterRun(Lane& l) const {
        l.dt = l.run->dt;
        l.runEnd = l.run + 1 == coarseRuns.end() ? lastCoarseStep : (l.run + 1)->first - 1;
        l.stride = l.speed * l.dt;
    }

    // Walks the lane's next owed step; false once it has walked them all
    // (or stands at its end), its slot written.
    bool StepLane(Lane& l) const {
        const Slot& s = *l.slot;
        if (l.step > lastCoarseStep) {
            const Vector3 pos{l.px, l.py, l.pz};
            s.coarsePos = pos;
            s.routeNext = l.next;
            s.coarseVel = (pos - l.start) / l.dt;
            return false;
        }
        while (l.step > l.runEnd) {
            ++l.run;
            EnterRun(l);
        }
        if (l.next >= l.count) {
            s.coarsePos = Vector3{l.px, l.py, l.pz};
            s.routeNext = l.next;
            s.coarseVel = Vector3{0.0f};
            return false;
        }
        if (l.step == lastCoarseStep) {
            l.start = Vector3{l.px, l.py, l.pz};
        }
        float budget = l.stride;
        while (l.next < l.count && budget > 0.0f) {
            const Vector3& corner = l.corners[l.next];
            const float dx = corner.x - l.px;
            const float dy = corner.y - l.py;
            const float dz = corner.z - l.pz;
            const float distance = std::sqrt(dx * dx + dy * dy + dz * dz);
            if (distance <= budget) {
                l.px = corner.x;
                l.py = corner.y;
                l.pz = corner.z;
                budget -= distance;
                ++l.next;
            } else {
                const float share = budget / distance;
                l.px += dx * share;
                l.py += dy * share;
                l.pz += dz * share;
                budget = 0.0f;
            }
        }
        ++l.step;
        return true;
    }

    // Catches up every coarse walker among `ids` (a walker named twice is
    // caught up once), a few side by side.
    void CatchUpTogether(const AgentId* ids, std::size_t count) const {
        constexpr std::size_t kLanes = 4;
        Lane lanes[kLanes];
        std::size_t active = 0;
        std::size_t given = 0;
        for (;;) {
            while (active < kLanes && given < count) {
                const AgentId id = ids[given++];
                if (id < 0 || static_cast<std::size_t>(id) >= slots.size()) {
                    continue;
                }
                const Slot& s = slots[static_cast<std::size_t>(id)];
                if (s.used && s.coarse && s.walkedTo < lastCoarseStep &&
                    BeginLane(s, lanes[active])) {
                    ++active;
                }
            }
            if (active == 0) {
                return;
            }
            for (std::size_t k = 0; k < active;) {
                if (StepLane(lanes[k])) {
                    ++k;
                } else {
                    lanes[k] = lanes[--active];
                }
            }
        }
    }

    void WalkOwedSteps(const Slot& s) const {
        Lane lane;
        if (BeginLane(s, lane)) {
            while (StepLane(lane)) {
            }
        }
    }

    // Back into the crowd where the coarse walk left it, path asked again.
    void LeaveCoarse(Slot& s) {
        CatchUp(s);
        s.coarse = false;
        float nearest[3];
        const dtPolyRef ref = Snap(s.coarsePos, nearest);
        if (ref == 0) {
            crowd->Leave(s.crowdIndex);
            Place(s, s.coarsePos);
        } else {
            crowd->Reseat(s.crowdIndex, ref, nearest);
        }
        RequestDestination(s);
    }

    void PlanRoute(const Slot& s) const {
        s.routeStale = false;
        // An agent a step short of where its last walk ends (it counted as
        // arrived) walks on as if from that end: the walk between the same
        // two places is planned once, and it heads straight for its first
        // corner from where it stands.
        Vector3 from = s.coarsePos;
        if (s.route && glm::length(s.route->end - from) <= kNearLastEnd) {
            from = s.route->end;
        }
        s.route.reset();
        s.routeNext = 0;
        if (!s.hasDestination || !s.destinationValid) {
            return;
        }
        const RouteKey key{KeyOf(from), KeyOf(s.destination)};
        if (const auto* found = routes.Find(key)) {
            s.route = *found;
            return;
        }
        s.route = MakeRoute(from, s.destination, s.destinationRef);
        routes.Put(key, s.route);
    }

    // Where a shortest walk ends: whether one was found at all, whether it
    // reaches the end's polygon (or stops short, on another island), and
    // the point it ends on (the end, or the nearest point of the last
    // polygon reached).
    struct PathEnd {
        bool found = false;
        bool reachesEnd = false;
        Vector3 goal{0.0f};
    };
    // The corners of the shortest walk from `start` on polygon `startRef`
    // to `end` on `endRef`, the first where it starts, at most `maxCorners`
    // of them; none when either polygon is missing or no walk is found.
    PathEnd StraightPath(dtPolyRef startRef, const float* start, dtPolyRef endRef, const float* end,
                         int maxCorners, std::vector<Vector3>& corners) const {
        corners.clear();
        dtPolyRef path[kMaxPathPolygons];
        int count = 0;
        if (startRef == 0 || endRef == 0 ||
            dtStatusFailed(query->findPath(startRef, endRef, start, end, &filter, path, &count,
                                           kMaxPathPolygons)) ||
            count == 0) {
            return {};
        }
        float goal[3];
        dtVcopy(goal, end);
        if (path[count - 1] != endRef) {
            query->closestPointOnPoly(path[count - 1], end, goal, nullptr);
        }
        float straight[3 * kMaxPathPolygons];
        unsigned char flags[kMaxPathPolygons];
        dtPolyRef refs[kMaxPathPolygons];
        int straightCount = 0;
        query->findStraightPath(start, goal, path, count, straight, flags, refs, &straightCount,
                                std::min(maxCorners, kMaxPathPolygons));
        for (int i = 0; i < straightCount; ++i) {
            corners.push_back(ToVector(straight + 3 * i));
        }
        return {true, path[count - 1] == endRef, ToVector(goal)};
    }

    // The corners of the walk from `from` (where an agent stands) to the
    // snapped destination `to` on polygon `endRef`; null when there is none.
    std::shared_ptr<const Route> MakeRoute(const Vector3& from, const Vector3& to,
                                           dtPolyRef endRef) const {
        // The agent stands on the mesh: a small search box finds its polygon.
        float center[3];
        FromVector(from, center);
        const float half[3] = {0.5f, 1.0f, 0.5f};
        float start[3];
        dtPolyRef startRef = 0;
        if (dtStatusFailed(query->findNearestPoly(center, half, &filter, &startRef, start))) {
            startRef = 0;
        }
        float end[3];
        FromVector(to, end);
        const PathEnd walk =
            StraightPath(startRef, start, endRef, end, kMaxMeasuredCorners, scratchCorners);
        if (!walk.found) {
            return nullptr;
        }
        const Vector3 goal = walk.goal;
        auto route = std::make_shared<Route>();
        // The first corner is where it stands.
        route->corners.assign(scratchCorners.begin() + (scratchCorners.empty() ? 0 : 1),
                              scratchCorners.end());
        if (route->corners.empty() || glm::length(route->corners.back() - goal) > 1e-4f) {
            route->corners.push_back(goal);  // a walk longer than the corners kept
        }
        route->end = goal;
        route->left.assign(route->corners.size(), 0.0f);
        for (std::size_t i = route->corners.size() - 1; i > 0; --i) {
            route->left[i - 1] =
                route->left[i] + glm::length(route->corners[i] - route->corners[i - 1]);
        }
        return route;
    }

    float CoarseRemaining(const Slot& s) const {
        CatchUp(s);
        if (s.routeStale) {
            return glm::length(s.destination - s.coarsePos);
        }
        if (!s.route || s.route->corners.empty()) {
            return kInfinity;
        }
        const Route& route = *s.route;
        float length = 0.0f;
        if (s.routeNext < route.corners.size()) {
            length =
                glm::length(route.corners[s.routeNext] - s.coarsePos) + route.left[s.routeNext];
        }
        return length + glm::length(s.destination - route.end);
    }

    float MeasureRemaining(const Slot& s) const {
        if (!s.hasDestination) {
            return 0.0f;
        }
        if (s.coarse) {
            return s.destinationValid && s.coarseWalking ? CoarseRemaining(s) : kInfinity;
        }
        if (!s.destinationValid || !InCrowd(s) || !crowd->IsWalking(s.crowdIndex)) {
            return kInfinity;
        }
        switch (crowd->TargetOf(s.crowdIndex)) {
            case CrowdAgents::Target::None:
                return kInfinity;
            case CrowdAgents::Target::Pending:
                return glm::length(s.destination - crowd->Position(s.crowdIndex));
            case CrowdAgents::Target::Valid:
                break;
        }
        const float length = crowd->PathLength(s.crowdIndex, s.tail);
        // A path that stops short (the destination is on another island)
        // keeps the gap in the distance, so its agent never counts as there.
        return length + glm::length(s.destination - crowd->PathEnd(s.crowdIndex));
    }
};

NavMesh::NavMesh() : _impl(std::make_unique<Impl>()) {}
NavMesh::~NavMesh() = default;

void NavMesh::Build(const std::vector<WalkableArea>& areas, const NavMeshSettings& settings) {
    ValidateSettings(settings);
    Impl& m = *_impl;
    const NavMeshSettings previous = m.settings;
    m.settings = settings;
    BuiltNavMesh built;
    try {
        built = BuildNavMesh(areas, settings);
    } catch (...) {
        m.settings = previous;  // the old mesh stays as it was
        throw;
    }
    // Agents already registered stand where they are on the new mesh.
    for (auto& s : m.slots) {
        if (s.used && s.crowdIndex >= 0) {
            if (s.coarse) {
                m.CatchUp(s);
            }
            s.offMeshPosition = s.coarse ? s.coarsePos : m.crowd->Position(s.crowdIndex);
        }
        s.crowdIndex = -1;
    }
    m.crowd.reset();
    m.entering.clear();
    m.enterAll = true;
    m.anyCoarse = false;
    m.coarseRuns.clear();
    m.snaps.Clear();
    m.routes.Clear();
    m.query = std::move(built.query);
    m.nav = std::move(built.nav);
    m.polygonCount = built.polygonCount;
    if (m.nav) {
        m.capacity = std::max(m.capacity, settings.initialAgentCapacity);
        m.crowd = std::make_unique<CrowdAgents>(*m.nav, *m.query, m.filter, m.capacity,
                                                settings.maxAgentRadius);
    }
    for (auto& s : m.slots) {
        if (s.used) {
            m.Place(s, s.offMeshPosition);
            m.RequestDestination(s);
        }
    }
    ++m.stamp;
}

bool NavMesh::IsBuilt() const {
    return _impl->nav != nullptr;
}

const NavMeshSettings& NavMesh::Settings() const {
    return _impl->settings;
}

int NavMesh::PolygonCount() const {
    return _impl->polygonCount;
}

std::vector<Vector3> NavMesh::DebugTriangles() const {
    std::vector<Vector3> out;
    const dtNavMesh* nav = _impl->nav.get();
    if (!nav) {
        return out;
    }
    for (int t = 0; t < nav->getMaxTiles(); ++t) {
        const dtMeshTile* tile = nav->getTile(t);
        if (!tile || !tile->header) {
            continue;
        }
        for (int i = 0; i < tile->header->polyCount; ++i) {
            const dtPoly& poly = tile->polys[i];
            const dtPolyDetail& pd = tile->detailMeshes[i];
            for (int k = 0; k < pd.triCount; ++k) {
                const unsigned char* tri = &tile->detailTris[(pd.triBase + k) * 4];
                for (int m = 0; m < 3; ++m) {
                    const float* v =
                        tri[m] < poly.vertCount
                            ? &tile->verts[poly.verts[tri[m]] * 3]
                            : &tile->detailVerts[(pd.vertBase + tri[m] - poly.vertCount) * 3];
                    out.push_back(ToVector(v));
                }
            }
        }
    }
    return out;
}

bool NavMesh::SamplePosition(const Vector3& point, Vector3& onMesh) const {
    float nearest[3];
    if (_impl->Snap(point, nearest) == 0) {
        return false;
    }
    onMesh = ToVector(nearest);
    return true;
}

bool NavMesh::CalculatePath(const Vector3& from, const Vector3& to,
                            std::vector<Vector3>& corners) const {
    float start[3];
    float end[3];
    const dtPolyRef startRef = _impl->Snap(from, start);
    const dtPolyRef endRef = _impl->Snap(to, end);
    return _impl->StraightPath(startRef, start, endRef, end, kMaxPathPolygons, corners).reachesEnd;
}

void NavMesh::Step(float deltaTime) {
    Impl& m = *_impl;
    if (!m.crowd || !(deltaTime > 0.0f)) {
        return;
    }
    ++m.stamp;
    ++m.steps;
    const float step = m.settings.maxCrowdStep;
    const int substeps = static_cast<int>(std::ceil(deltaTime / step - 1e-4f));
    const bool watched = m.settings.detailUnwatched || m.watchedStep + 1 >= m.steps;
    m.steered = watched && substeps <= m.settings.maxCrowdSubsteps;
    if (m.steered) {
        if (m.anyCoarse) {
            for (auto& s : m.slots) {
                if (s.used && s.coarse) {
                    m.LeaveCoarse(s);
                }
            }
            m.anyCoarse = false;
        }
        m.coarseRuns.clear();
        m.entering.clear();
        m.enterAll = true;
        const int n = std::max(1, substeps);
        for (int i = 0; i < n; ++i) {
            m.crowd->Update(deltaTime / static_cast<float>(n));
        }
        return;
    }
    // Coarse: agents new to it join; the step itself is only written down,
    // and each walker walks it when somebody asks where it is.
    if (m.enterAll) {
        for (auto& s : m.slots) {
            if (s.used && s.crowdIndex >= 0 && !s.coarse) {
                m.EnterCoarse(s);
            }
        }
        m.enterAll = false;
    } else {
        for (const AgentId id : m.entering) {
            Impl::Slot& s = m.At(id);
            if (s.used && s.crowdIndex >= 0 && !s.coarse) {
                m.EnterCoarse(s);
            }
        }
    }
    m.entering.clear();
    if (m.coarseRuns.size() >= Impl::kMaxRuns) {
        for (const auto& s : m.slots) {
            if (s.used && s.coarse) {
                m.CatchUp(s);
            }
        }
        m.coarseRuns.erase(m.coarseRuns.begin(), m.coarseRuns.end() - 1);
    }
    if (m.coarseRuns.empty() || m.coarseRuns.back().dt != deltaTime ||
        m.lastCoarseStep != m.steps - 1) {
        m.coarseRuns.push_back({m.steps, deltaTime});
    }
    m.lastCoarseStep = m.steps;
}

void NavMesh::StepFrame(std::int64_t frame, float deltaTime) {
    if (frame == _impl->lastFrame) {
        return;
    }
    _impl->lastFrame = frame;
    Step(deltaTime);
}

void NavMesh::CatchUp(const std::vector<AgentId>& ids) const {
    _impl->CatchUpTogether(ids.data(), ids.size());
}

void NavMesh::Watch() {
    _impl->watchedStep = _impl->steps;
}

bool NavMesh::Watched() const {
    return _impl->settings.detailUnwatched || _impl->watchedStep + 1 >= _impl->steps;
}

bool NavMesh::Steered() const {
    return _impl->steered;
}

NavMesh::AgentId NavMesh::AddAgent(const Vector3& position, const NavAgentParams& params) {
    Impl& m = *_impl;
    AgentId id;
    if (!m.freeSlots.empty()) {
        id = m.freeSlots.back();
        m.freeSlots.pop_back();
    } else {
        id = static_cast<AgentId>(m.slots.size());
        m.slots.emplace_back();
    }
    Impl::Slot& s = m.At(id);
    s = Impl::Slot{};
    s.used = true;
    s.params = params;
    m.Place(s, position);
    ++m.agentCount;
    return id;
}

void NavMesh::RemoveAgent(AgentId id) {
    Impl& m = *_impl;
    if (id < 0 || static_cast<std::size_t>(id) >= m.slots.size() || !m.At(id).used) {
        return;
    }
    Impl::Slot& s = m.At(id);
    if (m.InCrowd(s)) {
        m.crowd->Leave(s.crowdIndex);
    }
    s = Impl::Slot{};
    m.freeSlots.push_back(id);
    --m.agentCount;
}

void NavMesh::SetAgentParams(AgentId id, const NavAgentParams& params) {
    Impl::Slot& s = _impl->At(id);
    if (s.coarse) {
        _impl->CatchUp(s);  // the steps so far at the old speed
    }
    s.params = params;
    if (_impl->InCrowd(s)) {
        _impl->crowd->SetParams(s.crowdIndex, params);
    }
}

bool NavMesh::SetDestination(AgentId id, const Vector3& destination) {
    Impl::Slot& s = _impl->At(id);
    if (s.coarse) {
        _impl->CatchUp(s);  // the walk so far, before the destination changes
    }
    s.hasDestination = true;
    s.requestedDestination = destination;
    _impl->RequestDestination(s);
    return s.destinationValid;
}

void NavMesh::ResetPath(AgentId id) {
    Impl::Slot& s = _impl->At(id);
    if (s.coarse) {
        _impl->CatchUp(s);
    }
    s.hasDestination = false;
    s.destinationValid = false;
    s.remainingStamp = ~std::uint64_t{0};
    s.routeStale = true;
    if (_impl->InCrowd(s)) {
        _impl->crowd->ResetMoveTarget(s.crowdIndex);
    }
}

void NavMesh::Warp(AgentId id, const Vector3& position) {
    Impl& m = *_impl;
    Impl::Slot& s = m.At(id);
    s.remainingStamp = ~std::uint64_t{0};
    float nearest[3];
    const dtPolyRef ref = m.crowd ? m.Snap(position, nearest) : 0;
    if (ref == 0 || s.crowdIndex < 0) {
        if (m.InCrowd(s)) {
            m.crowd->Leave(s.crowdIndex);
        }
        m.Place(s, position);
        m.RequestDestination(s);
        return;
    }
    m.crowd->Reseat(s.crowdIndex, ref, nearest);
    s.coarseWalking = true;  // reseated on the mesh
    if (s.coarse) {
        m.CatchUp(s);
    }
    s.coarsePos = ToVector(nearest);
    s.coarseVel = Vector3{0.0f};
    s.offMeshPosition = position;
    m.RequestDestination(s);
}

Vector3 NavMesh::Position(AgentId id) const {
    const Impl::Slot& s = _impl->At(id);
    if (s.coarse) {
        _impl->CatchUp(s);
        return s.coarsePos;
    }
    if (_impl->InCrowd(s)) {
        return _impl->crowd->Position(s.crowdIndex);
    }
    return s.offMeshPosition;
}

Vector3 NavMesh::Velocity(AgentId id) const {
    const Impl::Slot& s = _impl->At(id);
    if (s.coarse) {
        _impl->CatchUp(s);
        return s.coarseVel;
    }
    if (_impl->InCrowd(s)) {
        return _impl->crowd->Velocity(s.crowdIndex);
    }
    return Vector3{0.0f};
}

bool NavMesh::PathPending(AgentId id) const {
    const Impl::Slot& s = _impl->At(id);
    if (!s.hasDestination || !s.destinationValid) {
        return false;
    }
    if (s.coarse) {  // always in the crowd
        _impl->CatchUp(s);
        return s.routeStale;
    }
    return _impl->InCrowd(s) &&
           _impl->crowd->TargetOf(s.crowdIndex) == CrowdAgents::Target::Pending;
}

float NavMesh::RemainingDistance(AgentId id) const {
    const Impl::Slot& s = _impl->At(id);
    if (s.remainingStamp != _impl->stamp) {
        s.remaining = _impl->MeasureRemaining(s);
        s.remainingStamp = _impl->stamp;
    }
    return s.remaining;
}

bool NavMesh::IsOnMesh(AgentId id) const {
    return _impl->InCrowd(_impl->At(id));
}

int NavMesh::AgentCount() const {
    return _impl->agentCount;
}

int NavMesh::AgentCapacity() const {
    return _impl->capacity;
}

}  // namespace rue::engine
