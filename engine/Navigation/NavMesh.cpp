/*
 * Builds the walkable mesh and moves a crowd of agents on it, each held in a slot whose index is
 * its id. An agent is off the mesh (crowdIndex -1), steered by the crowd, or walked coarsely along
 * its path while it keeps its crowd index. Step chooses between the last two for the whole crowd,
 * from the frame time and from whether a view watches, and moves agents across. Position, velocity
 * and remaining distance are then read from whichever part is moving the agent.
 */
#include "engine/Navigation/NavMesh.h"

#include "engine/Navigation/CoarseWalk.h"
#include "engine/Navigation/CrowdAgents.h"
#include "engine/Navigation/FlatMemo.h"
#include "engine/Navigation/MeshPoints.h"
#include "engine/Navigation/NavMeshBuild.h"
#include "engine/Navigation/StraightPath.h"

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

}  // namespace

struct NavMesh::Impl {
    static PointKey KeyOf(const Vector3& p) { return PointKey::Of(p); }
    static constexpr std::size_t kMaxCached = kMaxRememberedPoints;
    // A used slot outlives a Build: its crowdIndex is made anew, while the parameters, position
    // and requested destination are what the agent is placed again from.
    struct Slot {
        bool used = false;
        AgentId id = kNoAgent;  // its place in `slots`, once it was used
        int crowdIndex = -1;    // -1: not on the mesh
        NavAgentParams params;
        Vector3 offMeshPosition{0.0f};  // where it stands while not on the mesh
        bool hasDestination = false;
        bool destinationValid = false;  // snapped onto the mesh
        dtPolyRef destinationRef = 0;
        Vector3 destination{0.0f};  // snapped
        // Kept as asked for, before snapping, so a rebuilt mesh can snap it afresh.
        Vector3 requestedDestination{0.0f};
        mutable float remaining = 0.0f;
        mutable CrowdAgents::Tail tail;  // see CrowdAgents::PathLength
        // All ones means not measured: `stamp` counts up from 0 and does not meet it in practice.
        mutable std::uint64_t remainingStamp = ~std::uint64_t{0};
    };

    NavMeshSettings settings;
    // Members are destroyed in reverse order, so the crowd, built on references to the mesh and
    // the query, goes before both.
    NavMeshPtr nav;
    QueryPtr query;
    std::unique_ptr<CrowdAgents> crowd;
    int capacity = 0;
    int polygonCount = 0;
    dtQueryFilter filter;
    std::vector<Slot> slots;
    // Ids of removed agents; AddAgent takes the last one freed first.
    std::vector<int> freeSlots;
    int agentCount = 0;
    mutable FlatMemo<PointKey, Snapped, PointKeyHash, kMaxCached> snaps;
    std::uint64_t stamp = 0;  // moves on whenever agents may have moved
    std::int64_t lastFrame = -1;
    std::int64_t steps = 0;         // steps made
    std::int64_t watchedStep = -2;  // `steps` when a view last saw an agent
    bool steered = false;
    CoarseWalk coarse{filter};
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
        // Failed snaps are remembered too, with polygon 0 and a zero point, so callers must test
        // the returned polygon before they use `nearest`.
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
        // Finding no polygon in the box is not a failure to Detour: the call succeeds and `ref`
        // stays 0.
        if (dtStatusFailed(query->findNearestPoly(center, half, &filter, &ref, nearest))) {
            return 0;
        }
        return ref;
    }

    // Puts the agent of `s` on the mesh near `position`, or leaves it off.
    void Place(Slot& s, const Vector3& position) {
        // Cleared before the crowd is joined, so the visitor below passes over this slot. The old
        // index is simply overwritten: a caller whose agent still holds a place in a live crowd
        // has to leave it first.
        s.crowdIndex = -1;
        coarse.Leave(s.id);
        // Kept unsnapped: with no mesh near, the agent stands exactly here, and a later Build
        // tries again from this point.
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
        // Joining may have made the crowd grow, so its capacity is read again.
        capacity = crowd->Capacity();
        coarse.WillEnter(s.id);
    }

    void RequestDestination(Slot& s) {
        // A new target makes the cached distance wrong even when no step has passed since it was
        // measured.
        s.remainingStamp = ~std::uint64_t{0};
        if (!s.hasDestination) {
            coarse.Retarget(s.id, HeadingOf(s));
            return;
        }
        float nearest[3];
        const dtPolyRef ref = Snap(s.requestedDestination, nearest);
        s.destinationValid = ref != 0;
        s.destinationRef = ref;
        if (s.destinationValid) {
            s.destination = ToVector(nearest);
        }
        coarse.Retarget(s.id, HeadingOf(s));
        // A coarse walker asks the crowd again when it leaves the coarse walk.
        if (!crowd || s.crowdIndex < 0 || coarse.Walking(s.id)) {
            return;
        }
        if (s.destinationValid) {
            crowd->RequestMoveTarget(s.crowdIndex, ref, nearest);
        } else {
            // Without this the agent would keep walking to its former target.
            crowd->ResetMoveTarget(s.crowdIndex);
        }
    }

    // Where the coarse walk takes `s`.
    static CoarseWalk::Heading HeadingOf(const Slot& s) {
        // `destination` can still hold the point of an earlier request when the latest one failed
        // to snap, so it counts only together with the first value. A negative speed is taken as
        // 0.
        return {s.hasDestination && s.destinationValid, s.destination, s.destinationRef,
                std::max(0.0f, s.params.speed)};
    }

    // The crowd stops steering `s`: it walks the corners of its path, from
    // this coarse step on.
    void EnterCoarse(Slot& s) {
        // The agent keeps its crowdIndex while it walks coarsely, so LeaveCoarse can reseat it in
        // the same place.
        coarse.Enter(s.id, crowd->Position(s.crowdIndex), crowd->IsWalking(s.crowdIndex),
                     HeadingOf(s));
    }

    // Back into the crowd where the coarse walk left it, path asked again.
    void LeaveCoarse(Slot& s) {
        const Vector3 position = coarse.Position(s.id);
        coarse.Leave(s.id);
        float nearest[3];
        const dtPolyRef ref = Snap(position, nearest);
        if (ref == 0) {
            // Place overwrites crowdIndex without leaving the crowd, so the place is given up here
            // first.
            crowd->Leave(s.crowdIndex);
            Place(s, position);
        } else {
            crowd->Reseat(s.crowdIndex, ref, nearest);
        }
        // Has to follow coarse.Leave: for a coarse walker RequestDestination returns before it
        // asks the crowd for a path.
        RequestDestination(s);
    }

    float MeasureRemaining(const Slot& s) const {
        if (!s.hasDestination) {
            return 0.0f;
        }
        if (coarse.Walking(s.id)) {
            return s.destinationValid && coarse.OnMesh(s.id) ? coarse.Remaining(s.id) : kInfinity;
        }
        // Having a destination that cannot be walked to gives infinity, not 0, which is kept for
        // having no destination at all.
        if (!s.destinationValid || !InCrowd(s) || !crowd->IsWalking(s.crowdIndex)) {
            return kInfinity;
        }
        switch (crowd->TargetOf(s.crowdIndex)) {
            case CrowdAgents::Target::None:
                return kInfinity;
            case CrowdAgents::Target::Pending:
                // No path to measure yet, so the straight line stands in: an agent at (0, 0, 0)
                // bound for (3, 0, 4) reads 5.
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
        // What can fail on bad areas runs before any agent or the old mesh is touched, so only the
        // settings need putting back.
        built = BuildNavMesh(areas, settings);
    } catch (...) {
        m.settings = previous;  // the old mesh stays as it was
        throw;
    }
    // Agents already registered stand where they are on the new mesh.
    for (auto& s : m.slots) {
        // Positions are saved while the old crowd still exists. A coarse walker's comes from the
        // coarse walk, because coarse steps do not update the crowd and its position there is out
        // of date.
        if (s.used && s.crowdIndex >= 0) {
            s.offMeshPosition =
                m.coarse.Walking(s.id) ? m.coarse.Position(s.id) : m.crowd->Position(s.crowdIndex);
            m.coarse.Leave(s.id);
        }
        // Cleared for every slot before any is placed, so no index of the old crowd reaches the
        // new one through the visitor in Place.
        s.crowdIndex = -1;
    }
    // The crowd was built on references to the old mesh and query, so it goes before they are
    // replaced.
    m.crowd.reset();
    // Remembered polygons belong to the old mesh, and the snap box may have changed as well.
    m.snaps.Clear();
    m.query = std::move(built.query);
    m.coarse.Reset(m.query.get());
    m.nav = std::move(built.nav);
    m.polygonCount = built.polygonCount;
    if (m.nav) {
        // A rebuild does not shrink the crowd: one that had grown from 64 to 128 starts at 128.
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
        // getMaxTiles counts places for tiles, and one without a header holds no data.
        if (!tile || !tile->header) {
            continue;
        }
        for (int i = 0; i < tile->header->polyCount; ++i) {
            const dtPoly& poly = tile->polys[i];
            const dtPolyDetail& pd = tile->detailMeshes[i];
            for (int k = 0; k < pd.triCount; ++k) {
                // Detour stores four bytes for each detail triangle: three corner indices and a
                // byte of edge flags.
                const unsigned char* tri = &tile->detailTris[(pd.triBase + k) * 4];
                for (int m = 0; m < 3; ++m) {
                    // Indices below vertCount name the polygon's own vertices, the rest its extra
                    // detail vertices. With vertCount 4 and vertBase 10, index 3 is the polygon's
                    // last vertex and index 5 is detail vertex 10 + 5 - 4 = 11, starting at float
                    // 33.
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
    // On failure `onMesh` keeps the value the caller gave it.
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
    // Before a mesh exists there is no query to dereference; the corners are emptied so that none
    // remain from an earlier call.
    if (!_impl->query) {
        corners.clear();
        return false;
    }
    return StraightPath(*_impl->query, _impl->filter, startRef, start, endRef, end,
                        kMaxPathPolygons, corners)
        .reachesEnd;
}

void NavMesh::Step(float deltaTime) {
    Impl& m = *_impl;
    // Written as a negation so that a NaN frame time is turned away along with zero and negative
    // ones.
    if (!m.crowd || !(deltaTime > 0.0f)) {
        return;
    }
    ++m.stamp;
    ++m.steps;
    const float step = m.settings.maxCrowdStep;
    // With the default step of 0.1 s, a 0.25 s frame needs 3 substeps and can still be steered,
    // while 0.35 s needs 4 and goes coarse. The small subtraction keeps a quotient a hair above 3
    // from being rounded up to 4.
    const int substeps = static_cast<int>(std::ceil(deltaTime / step - 1e-4f));
    // `steps` already counts this step: a Watch made at 7 covers step 8, but step 9 needs a new
    // one.
    const bool watched = m.settings.detailUnwatched || m.watchedStep + 1 >= m.steps;
    m.steered = watched && substeps <= m.settings.maxCrowdSubsteps;
    if (m.steered) {
        // Coarse walkers return to the crowd before it updates; otherwise it would move them on
        // from where they stood when the coarse walk began.
        if (m.coarse.AnyWalking()) {
            for (auto& s : m.slots) {
                if (s.used && m.coarse.Walking(s.id)) {
                    m.LeaveCoarse(s);
                }
            }
        }
        m.coarse.Steered();
        // A tiny frame can come out as 0 substeps, and the crowd still has to be given its time,
        // without a division by 0.
        const int n = std::max(1, substeps);
        for (int i = 0; i < n; ++i) {
            m.crowd->Update(deltaTime / static_cast<float>(n));
        }
        return;
    }
    // Coarse: agents new to it join, then every walker walks the step.
    auto enter = [&m](Impl::Slot& s) {
        // Tested here for both callbacks below, since EnterCoarse reads the crowd through
        // crowdIndex and must not restart a walk already under way.
        if (s.used && s.crowdIndex >= 0 && !m.coarse.Walking(s.id)) {
            m.EnterCoarse(s);
        }
    };
    m.coarse.TakeEntering([&](AgentId id) { enter(m.At(id)); },
                          [&] {
                              for (auto& s : m.slots) {
                                  enter(s);
                              }
                          });
    m.coarse.Step(deltaTime);
}

void NavMesh::StepFrame(std::int64_t frame, float deltaTime) {
    if (frame == _impl->lastFrame) {
        return;
    }
    // Recorded whatever Step does with the time, so the deltaTime of the first caller in a frame
    // is the one that counts.
    _impl->lastFrame = frame;
    Step(deltaTime);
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
    // Taken only after emplace_back, which may move the slots in memory.
    Impl::Slot& s = m.At(id);
    s = Impl::Slot{};
    s.used = true;
    // Set before Place, which passes `s.id` on to the coarse walk.
    s.id = id;
    m.coarse.Forget(id);
    s.params = params;
    m.Place(s, position);
    ++m.agentCount;
    return id;
}

void NavMesh::RemoveAgent(AgentId id) {
    Impl& m = *_impl;
    // Unknown and already removed ids are ignored here. Freeing one twice would put it in
    // freeSlots twice and later give two agents the same slot.
    if (id < 0 || static_cast<std::size_t>(id) >= m.slots.size() || !m.At(id).used) {
        return;
    }
    Impl::Slot& s = m.At(id);
    if (m.InCrowd(s)) {
        m.crowd->Leave(s.crowdIndex);
    }
    m.coarse.Forget(id);
    s = Impl::Slot{};
    s.id = id;
    m.freeSlots.push_back(id);
    --m.agentCount;
}

void NavMesh::SetAgentParams(AgentId id, const NavAgentParams& params) {
    Impl::Slot& s = _impl->At(id);
    s.params = params;
    // Goes through HeadingOf so that a coarse walker gets the same lower limit of 0 as when it
    // entered.
    _impl->coarse.SetSpeed(id, Impl::HeadingOf(s).speed);
    if (_impl->InCrowd(s)) {
        _impl->crowd->SetParams(s.crowdIndex, params);
    }
}

bool NavMesh::SetDestination(AgentId id, const Vector3& destination) {
    Impl::Slot& s = _impl->At(id);
    s.hasDestination = true;
    s.requestedDestination = destination;
    _impl->RequestDestination(s);
    // Tells only whether the destination snapped to the mesh; it can be true while the agent
    // itself stands off it.
    return s.destinationValid;
}

void NavMesh::ResetPath(AgentId id) {
    Impl::Slot& s = _impl->At(id);
    s.hasDestination = false;
    s.destinationValid = false;
    s.remainingStamp = ~std::uint64_t{0};
    _impl->coarse.Retarget(id, Impl::HeadingOf(s));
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
    // Reseating needs both a polygon to stand on and a place in the crowd. Lacking either, the
    // agent gives up any place it has and is placed afresh, which leaves it off the mesh when
    // nothing walkable is near.
    if (ref == 0 || s.crowdIndex < 0) {
        if (m.InCrowd(s)) {
            m.crowd->Leave(s.crowdIndex);
        }
        m.Place(s, position);
        m.RequestDestination(s);
        return;
    }
    m.crowd->Reseat(s.crowdIndex, ref, nearest);
    m.coarse.SetOnMesh(id, true);  // reseated on the mesh
    // The coarse walk gets the new point as well as the crowd, since Position reads from it while
    // the agent walks coarsely.
    m.coarse.Put(id, ToVector(nearest));
    s.offMeshPosition = position;
    // Both ways through Warp end by asking for the destination again, as the old path began
    // somewhere else.
    m.RequestDestination(s);
}

Vector3 NavMesh::Position(AgentId id) const {
    const Impl::Slot& s = _impl->At(id);
    // Asked first: a coarse walker still has a crowd index, but the crowd's position for it is out
    // of date.
    if (_impl->coarse.Walking(id)) {
        return _impl->coarse.Position(id);
    }
    if (_impl->InCrowd(s)) {
        return _impl->crowd->Position(s.crowdIndex);
    }
    return s.offMeshPosition;
}

Vector3 NavMesh::Velocity(AgentId id) const {
    const Impl::Slot& s = _impl->At(id);
    if (_impl->coarse.Walking(id)) {
        return _impl->coarse.Velocity(id);
    }
    if (_impl->InCrowd(s)) {
        return _impl->crowd->Velocity(s.crowdIndex);
    }
    return Vector3{0.0f};
}

bool NavMesh::PathPending(AgentId id) const {
    const Impl::Slot& s = _impl->At(id);
    // A destination that did not snap is not pending, so nobody waits for its path;
    // RemainingDistance gives infinity for it.
    if (!s.hasDestination || !s.destinationValid) {
        return false;
    }
    if (_impl->coarse.Walking(id)) {  // always in the crowd
        return _impl->coarse.RouteStale(id);
    }
    return _impl->InCrowd(s) &&
           _impl->crowd->TargetOf(s.crowdIndex) == CrowdAgents::Target::Pending;
}

float NavMesh::RemainingDistance(AgentId id) const {
    const Impl::Slot& s = _impl->At(id);
    // Measured at most once per stamp, however often it is asked; a new destination, a reset or a
    // warp clears the slot's stamp and forces a new measurement.
    if (s.remainingStamp != _impl->stamp) {
        s.remaining = _impl->MeasureRemaining(s);
        s.remainingStamp = _impl->stamp;
    }
    return s.remaining;
}

bool NavMesh::IsOnMesh(AgentId id) const {
    // Coarse walkers count as on the mesh here, because they keep their crowd index.
    return _impl->InCrowd(_impl->At(id));
}

int NavMesh::AgentCount() const {
    return _impl->agentCount;
}

int NavMesh::AgentCapacity() const {
    return _impl->capacity;
}

}  // namespace rue::engine
