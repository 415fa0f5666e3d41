/*
 * Wraps one dtCrowd so that callers deal in place numbers, vectors and path lengths. TryJoin hands
 * out a place, either a returned one from the _free heap or a new one from Detour, and Leave puts
 * it back. Targets and parameters go straight to the crowd, Update acts on them, and the queries
 * then read what the last update left in the agent. When no place is left, a larger crowd comes
 * from Make and CarryOver copies agents into it, so place numbers held from before are no longer
 * valid.
 */
#include "engine/Navigation/CrowdAgents.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>

namespace rue::engine {
namespace {

// Corners looked at when measuring a path beyond those the crowd keeps; a
// street walk has far fewer, and past this the rest is counted as a
// straight line.
constexpr int kMaxMeasuredCorners = 32;

// The three states a move request passes through before a path is found. CarryOver has to repeat a
// request in any of them, and TargetOf reports them as one.
bool IsPending(unsigned char state) {
    return state == DT_CROWDAGENT_TARGET_REQUESTING ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

// Negative sizes and speeds become 0, and height is kept at 0.01 or more. Both ranges scale with
// the radius: a radius of 0.3 gives a collision query range of 1.8 and a path optimization range
// of 9.
dtCrowdAgentParams CrowdParams(const NavAgentParams& p) {
    dtCrowdAgentParams out{};
    out.radius = std::max(0.0f, p.radius);
    out.height = std::max(0.01f, p.height);
    out.maxAcceleration = std::max(0.0f, p.acceleration);
    out.maxSpeed = std::max(0.0f, p.speed);
    out.collisionQueryRange = out.radius * 6.0f;
    out.pathOptimizationRange = out.radius * 30.0f;
    out.separationWeight = 1.0f;
    // Agents always keep apart (separation, and the crowd's collision
    // pass); sampled avoidance, which steers early round others, is the
    // expensive part and optional.
    out.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_SEPARATION;
    if (p.avoidOthers) {
        out.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    }
    out.obstacleAvoidanceType = 0;
    out.queryFilterType = 0;
    out.userData = nullptr;
    return out;
}

// Stands a crowd agent on polygon `ref` at `pos`, at rest, with no memory
// of a walk: what joining the crowd and being put down afresh have in
// common.
void PutDown(dtCrowdAgent& ag, dtPolyRef ref, const float* pos) {
    ag.corridor.reset(ref, pos);
    ag.boundary.reset();
    ag.partial = false;
    ag.topologyOptTime = 0.0f;
    ag.targetReplanTime = 0.0f;
    ag.nneis = 0;
    dtVset(ag.dvel, 0, 0, 0);
    dtVset(ag.nvel, 0, 0, 0);
    dtVset(ag.vel, 0, 0, 0);
    dtVcopy(ag.npos, pos);
    ag.desiredSpeed = 0.0f;
}

}  // namespace

// Make reads _nav, _filter and _maxAgentRadius, so _crowd must stay declared after them in the
// class: members are initialized in declaration order.
CrowdAgents::CrowdAgents(dtNavMesh& nav, const dtNavMeshQuery& query, const dtQueryFilter& filter,
                         int capacity, float maxAgentRadius)
    : _nav(&nav),
      _query(&query),
      _filter(&filter),
      _maxAgentRadius(maxAgentRadius),
      _capacity(capacity),
      _crowd(Make(capacity)) {}

CrowdAgents::~CrowdAgents() = default;

std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> CrowdAgents::Make(int capacity) const {
    // Owned before init runs, so the crowd is freed when init fails and the throw leaves this
    // function.
    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> made(dtAllocCrowd(), dtFreeCrowd);
    if (!made || !made->init(capacity, _maxAgentRadius, _nav)) {
        throw std::runtime_error("navigation mesh: cannot create a crowd of " +
                                 std::to_string(capacity) + " agents");
    }
    // Light avoidance: few velocity samples keep a crowd of a few hundred
    // pedestrians within a small share of a frame.
    dtObstacleAvoidanceParams avoidance = *made->getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    // Five divisions on two rings plus the centre make 11 candidate velocities, tried in a single
    // refinement pass.
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 1;
    made->setObstacleAvoidanceParams(0, &avoidance);
    *made->getEditableFilter(0) = *_filter;
    return made;
}

// Gives a negative index when the crowd is full, which is how Join knows to grow it and try again.
int CrowdAgents::TryJoin(const float* nearest, const NavAgentParams& params) {
    const dtCrowdAgentParams p = CrowdParams(params);
    if (_free.empty()) {
        return _crowd->addAgent(nearest, &p);
    }
    // pop_heap only moves the lowest place to the back, where it is then read and removed. With 5
    // and 2 free, this takes 2 and leaves 5.
    std::pop_heap(_free.begin(), _free.end(), std::greater<>{});
    const int index = _free.back();
    _free.pop_back();
    _crowd->updateAgentParameters(index, &p);
    const Snapped placed = Placement(nearest);
    float pos[3];
    FromVector(placed.nearest, pos);
    dtCrowdAgent& ag = *_crowd->getEditableAgent(index);
    PutDown(ag, placed.ref, pos);
    // Without a polygon under it the agent still occupies its place, but in the invalid state, so
    // IsWalking is false for it.
    ag.state = placed.ref != 0 ? DT_CROWDAGENT_STATE_WALKING : DT_CROWDAGENT_STATE_INVALID;
    ag.targetState = DT_CROWDAGENT_TARGET_NONE;
    ag.active = true;
    return index;
}

// A search that finds nothing is remembered too, as polygon 0 at the point itself, so asking again
// for that point does not search again.
Snapped CrowdAgents::Placement(const float* p) const {
    const Vector3 at = ToVector(p);
    const PointKey key = PointKey::Of(at);
    if (const Snapped* found = _placements.Find(key)) {
        return *found;
    }
    Snapped placed{0, at};
    float nearest[3];
    dtVcopy(nearest, p);
    dtPolyRef ref = 0;
    if (dtStatusSucceed(_query->findNearestPoly(p, _crowd->getQueryHalfExtents(),
                                                _crowd->getFilter(0), &ref, nearest))) {
        placed = Snapped{ref, ToVector(nearest)};
    }
    _placements.Put(key, placed);
    return placed;
}

// addAgent takes the first free place of the new crowd, so agents visited at places 3 and 7 land
// at 0 and 1. It also starts the agent at rest without a target, which is why path, corners and
// velocities are copied afterwards.
int CrowdAgents::CarryOver(dtCrowd& bigger, int from) const {
    const dtCrowdAgent* old = _crowd->getAgent(from);
    const int index = bigger.addAgent(old->npos, &old->params);
    dtCrowdAgent* moved = bigger.getEditableAgent(index);
    if (old->targetState == DT_CROWDAGENT_TARGET_VALID) {
        // setCorridor replaces the target and the polygons but not the corridor's position, which
        // addAgent has already set.
        moved->corridor.setCorridor(old->corridor.getTarget(), old->corridor.getPath(),
                                    old->corridor.getPathCount());
        moved->targetState = DT_CROWDAGENT_TARGET_VALID;
        moved->targetRef = old->targetRef;
        dtVcopy(moved->targetPos, old->targetPos);
        moved->partial = old->partial;
    } else if (IsPending(old->targetState)) {
        // A search under way lives in the old crowd's path queue and cannot be moved, so the
        // request is made anew.
        bigger.requestMoveTarget(index, old->targetRef, old->targetPos);
    }
    // The corners go along so that PathLength gives the same answer before the new crowd's first
    // update.
    moved->ncorners = old->ncorners;
    std::copy(old->cornerVerts, old->cornerVerts + 3 * DT_CROWDAGENT_MAX_CORNERS,
              moved->cornerVerts);
    std::copy(old->cornerFlags, old->cornerFlags + DT_CROWDAGENT_MAX_CORNERS, moved->cornerFlags);
    std::copy(old->cornerPolys, old->cornerPolys + DT_CROWDAGENT_MAX_CORNERS, moved->cornerPolys);
    dtVcopy(moved->vel, old->vel);
    dtVcopy(moved->dvel, old->dvel);
    dtVcopy(moved->nvel, old->nvel);
    moved->desiredSpeed = old->desiredSpeed;
    return index;
}

void CrowdAgents::Leave(int index) {
    _crowd->removeAgent(index);
    _free.push_back(index);
    std::push_heap(_free.begin(), _free.end(), std::greater<>{});
}

void CrowdAgents::SetParams(int index, const NavAgentParams& params) {
    const dtCrowdAgentParams p = CrowdParams(params);
    _crowd->updateAgentParameters(index, &p);
}

void CrowdAgents::RequestMoveTarget(int index, dtPolyRef ref, const float* position) {
    _crowd->requestMoveTarget(index, ref, position);
}

void CrowdAgents::ResetMoveTarget(int index) {
    _crowd->resetMoveTarget(index);
}

void CrowdAgents::Reseat(int index, dtPolyRef ref, const float* position) {
    dtCrowdAgent& ag = *_crowd->getEditableAgent(index);
    PutDown(ag, ref, position);
    // PutDown leaves the corners alone; kept, they would make PathLength measure the previous
    // walk.
    ag.ncorners = 0;
    ag.state = DT_CROWDAGENT_STATE_WALKING;
}

void CrowdAgents::Update(float deltaTime) {
    _crowd->update(deltaTime, nullptr);
}

Vector3 CrowdAgents::Position(int index) const {
    return ToVector(_crowd->getAgent(index)->npos);
}

Vector3 CrowdAgents::Velocity(int index) const {
    return ToVector(_crowd->getAgent(index)->vel);
}

bool CrowdAgents::IsWalking(int index) const {
    return _crowd->getAgent(index)->state == DT_CROWDAGENT_STATE_WALKING;
}

// A failed request counts as None, the same as having no target.
CrowdAgents::Target CrowdAgents::TargetOf(int index) const {
    const unsigned char state = _crowd->getAgent(index)->targetState;
    if (IsPending(state)) {
        return Target::Pending;
    }
    return state == DT_CROWDAGENT_TARGET_VALID ? Target::Valid : Target::None;
}

Vector3 CrowdAgents::PathEnd(int index) const {
    return ToVector(_crowd->getAgent(index)->corridor.getTarget());
}

// Adds the legs from the agent through its kept corners, then the tail if the path goes on. Legs
// of 3 and 5 with a tail of 20 give 28. With no corners kept the result is 0.
float CrowdAgents::PathLength(int index, Tail& tail) const {
    // The crowd keeps the next few corners of every path; only a walk with
    // more corners than that needs the rest, which is measured once per
    // corner reached and kept.
    const dtCrowdAgent& ag = *_crowd->getAgent(index);
    const Vector3 pos = ToVector(ag.npos);
    const Vector3 pathEnd = ToVector(ag.corridor.getTarget());
    const int n = ag.ncorners;
    float length = 0.0f;
    Vector3 at = pos;
    for (int i = 0; i < n; ++i) {
        const Vector3 corner = ToVector(ag.cornerVerts + 3 * i);
        length += glm::length(corner - at);
        at = corner;
    }
    // Without the end flag the last kept corner is only a bend, and more path follows it.
    if (n > 0 && (ag.cornerFlags[n - 1] & DT_STRAIGHTPATH_END) == 0) {
        // The tail starts at the last kept corner, not at the agent, so walking towards the first
        // corner does not invalidate it. It is measured again only when the kept corners shift or
        // the target changes.
        if (!tail.valid || tail.from != at || tail.to != pathEnd) {
            tail.from = at;
            tail.to = pathEnd;
            tail.length = MeasureTail(index, at);
            tail.valid = true;
        }
        length += tail.length;
    }
    return length;
}

// Lists the corners from the corridor's start, skips those before `from`, and sums the legs after
// it. For corners A, B, C, D and `from` at B, that is B to C plus C to D.
float CrowdAgents::MeasureTail(int index, const Vector3& from) const {
    const dtCrowdAgent& ag = *_crowd->getAgent(index);
    float corners[3 * kMaxMeasuredCorners];
    unsigned char flags[kMaxMeasuredCorners];
    dtPolyRef polys[kMaxMeasuredCorners];
    // findCorners only reads the corridor and the query; neither is const
    // in Detour.
    auto& corridor = const_cast<dtPathCorridor&>(ag.corridor);
    auto* query = const_cast<dtNavMeshQuery*>(_query);
    const int n = corridor.findCorners(corners, flags, polys, kMaxMeasuredCorners, query, _filter);
    float length = 0.0f;
    bool counting = false;
    Vector3 at = from;
    for (int i = 0; i < n; ++i) {
        const Vector3 corner = ToVector(corners + 3 * i);
        if (counting) {
            length += glm::length(corner - at);
            at = corner;
        } else if (glm::length(corner - from) < 1e-3f) {
            counting = true;
        }
    }
    // Two cases end in a straight line to the target: `from` was not among the corners, so `at` is
    // still `from`, or the buffer filled before the path ended, so `at` is the last corner
    // measured.
    if (!counting || (n == kMaxMeasuredCorners && (flags[n - 1] & DT_STRAIGHTPATH_END) == 0)) {
        length += glm::length(ToVector(corridor.getTarget()) - at);
    }
    return length;
}

}  // namespace rue::engine
