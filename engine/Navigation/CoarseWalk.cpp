#include "engine/Navigation/CoarseWalk.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Navigation/StraightPath.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace rue::engine {
namespace {

// Corners a route keeps; a street walk has far fewer, and past this the
// rest is walked as a straight line to its end.
constexpr int kMaxRouteCorners = 32;
// How near the end of its last walk an agent still leaves from that end.
constexpr float kNearLastEnd = 1.0f;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

}  // namespace

void CoarseWalk::Reset(const dtNavMeshQuery* query) {
    _query = query;
    _routes.Clear();
    _anyWalking = false;
    for (const int agent : _queued) {
        _walkers[Index(agent)].queued = false;
    }
    _queued.clear();
    _arrived.clear();
    EveryoneWillEnter();
}

void CoarseWalk::Forget(int agent) {
    if (Index(agent) >= _walkers.size()) {
        _walkers.resize(Index(agent) + 1);
    }
    Leave(agent);
    _walkers[Index(agent)] = Walker{};
}

void CoarseWalk::Enter(int agent, const Vector3& position, bool onMesh, const Heading& heading) {
    Walker& walker = _walkers[Index(agent)];
    walker.walking = true;
    walker.onMesh = onMesh;
    walker.position = position;
    walker.stepSeconds = 0.0f;
    Retarget(agent, heading);
    _anyWalking = true;
}

void CoarseWalk::Leave(int agent) {
    Walker& walker = _walkers[Index(agent)];
    Unlane(walker);
    walker.walking = false;
}

void CoarseWalk::Retarget(int agent, const Heading& heading) {
    Walker& walker = _walkers[Index(agent)];
    walker.heading = heading;
    walker.routeStale = true;
    if (!walker.walking) {
        return;
    }
    Unlane(walker);
    if (!walker.queued) {
        walker.queued = true;
        _queued.push_back(agent);
    }
}

void CoarseWalk::SetSpeed(int agent, float speed) {
    Walker& walker = _walkers[Index(agent)];
    walker.heading.speed = speed;
    if (walker.lane >= 0) {
        _lanes.speed[static_cast<std::size_t>(walker.lane)] = speed;
    }
}

void CoarseWalk::Put(int agent, const Vector3& position) {
    Walker& walker = _walkers[Index(agent)];
    Unlane(walker);
    walker.position = position;
    walker.stepSeconds = 0.0f;
}

Vector3 CoarseWalk::Position(int agent) const {
    const Walker& walker = _walkers[Index(agent)];
    if (walker.lane < 0) {
        return walker.position;
    }
    const auto i = static_cast<std::size_t>(walker.lane);
    return {_lanes.x[i], _lanes.y[i], _lanes.z[i]};
}

Vector3 CoarseWalk::Velocity(int agent) const {
    const Walker& walker = _walkers[Index(agent)];
    if (walker.lane < 0) {
        return walker.stepSeconds > 0.0f ? (walker.position - walker.stepStart) / walker.stepSeconds
                                         : Vector3{0.0f};
    }
    const auto i = static_cast<std::size_t>(walker.lane);
    const Vector3 start{_lanes.startX[i], _lanes.startY[i], _lanes.startZ[i]};
    return (Position(agent) - start) / _laneSeconds;
}

// Takes `agent` into a lane of its own, its next corner ahead.
void CoarseWalk::Join(int agent) {
    Walker& walker = _walkers[Index(agent)];
    walker.lane = static_cast<int>(_lanes.Size());
    _lanes.x.push_back(walker.position.x);
    _lanes.y.push_back(walker.position.y);
    _lanes.z.push_back(walker.position.z);
    _lanes.startX.push_back(walker.position.x);
    _lanes.startY.push_back(walker.position.y);
    _lanes.startZ.push_back(walker.position.z);
    const Vector3& corner = walker.route->corners[walker.routeNext];
    _lanes.cornerX.push_back(corner.x);
    _lanes.cornerY.push_back(corner.y);
    _lanes.cornerZ.push_back(corner.z);
    _lanes.speed.push_back(walker.heading.speed);
    _lanes.agent.push_back(agent);
}

// Takes `walker` out of its lane (if it has one), where it stands and how
// its last step went kept with it; the last lane takes its place.
void CoarseWalk::Unlane(Walker& walker) {
    if (walker.lane < 0) {
        return;
    }
    const auto i = static_cast<std::size_t>(walker.lane);
    Lanes& l = _lanes;
    walker.position = Vector3{l.x[i], l.y[i], l.z[i]};
    walker.stepStart = Vector3{l.startX[i], l.startY[i], l.startZ[i]};
    walker.stepSeconds = _laneSeconds;
    walker.lane = -1;
    const std::size_t last = l.Size() - 1;
    if (i != last) {
        l.x[i] = l.x[last];
        l.y[i] = l.y[last];
        l.z[i] = l.z[last];
        l.startX[i] = l.startX[last];
        l.startY[i] = l.startY[last];
        l.startZ[i] = l.startZ[last];
        l.cornerX[i] = l.cornerX[last];
        l.cornerY[i] = l.cornerY[last];
        l.cornerZ[i] = l.cornerZ[last];
        l.speed[i] = l.speed[last];
        l.agent[i] = l.agent[last];
        _walkers[Index(l.agent[i])].lane = static_cast<int>(i);
    }
    for (auto* column : {&l.x, &l.y, &l.z, &l.startX, &l.startY, &l.startZ, &l.cornerX, &l.cornerY,
                         &l.cornerZ, &l.speed}) {
        column->pop_back();
    }
    l.agent.pop_back();
}

void CoarseWalk::SetCorner(std::size_t lane, const Vector3& corner) {
    _lanes.cornerX[lane] = corner.x;
    _lanes.cornerY[lane] = corner.y;
    _lanes.cornerZ[lane] = corner.z;
}

void CoarseWalk::Step(float deltaTime) {
    // Those that reached their ends in the last step stand in this one.
    for (const int agent : _arrived) {
        Walker& walker = _walkers[Index(agent)];
        if (walker.walking && walker.lane < 0) {
            walker.stepSeconds = 0.0f;
        }
    }
    _arrived.clear();
    // Routes asked for since the last step are planned from where their
    // walkers stand.
    for (const int agent : _queued) {
        Walker& walker = _walkers[Index(agent)];
        if (!walker.queued) {
            continue;
        }
        walker.queued = false;
        if (!walker.walking || !walker.routeStale) {
            continue;
        }
        PlanRoute(walker);
        if (walker.route && walker.routeNext < walker.route->corners.size()) {
            Join(agent);
        } else {
            walker.stepSeconds = 0.0f;
        }
    }
    _queued.clear();
    _laneSeconds = deltaTime;
    WalkLanes(deltaTime);
}

// Every lane's step up to its next corner: the first pass of the plain
// step (see ReachCorner), with the difference, the dot product left to
// right and the scaled step worked as there, so a lane ends where the plain
// step would to the bit (vector square roots and divisions round as the
// scalar ones do). A lane whose walker reaches its corner is left for
// ReachCorner.
void CoarseWalk::WalkLanes(float deltaTime) {
    Lanes& l = _lanes;
    const std::size_t count = l.Size();
    _reaching.clear();
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128 dt = _mm_set1_ps(deltaTime);
    const __m128 zero = _mm_setzero_ps();
    for (; i + 4 <= count; i += 4) {
        const __m128 px = _mm_loadu_ps(&l.x[i]);
        const __m128 py = _mm_loadu_ps(&l.y[i]);
        const __m128 pz = _mm_loadu_ps(&l.z[i]);
        _mm_storeu_ps(&l.startX[i], px);
        _mm_storeu_ps(&l.startY[i], py);
        _mm_storeu_ps(&l.startZ[i], pz);
        const __m128 budget = _mm_mul_ps(_mm_loadu_ps(&l.speed[i]), dt);
        const __m128 dx = _mm_sub_ps(_mm_loadu_ps(&l.cornerX[i]), px);
        const __m128 dy = _mm_sub_ps(_mm_loadu_ps(&l.cornerY[i]), py);
        const __m128 dz = _mm_sub_ps(_mm_loadu_ps(&l.cornerZ[i]), pz);
        const __m128 distance = _mm_sqrt_ps(
            _mm_add_ps(_mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy)), _mm_mul_ps(dz, dz)));
        const __m128 walks = _mm_cmpgt_ps(budget, zero);
        const __m128 reaches = _mm_and_ps(walks, _mm_cmple_ps(distance, budget));
        const __m128 partway = _mm_andnot_ps(reaches, walks);
        const __m128 share = _mm_div_ps(budget, distance);
        const auto blend = [partway](__m128 stay, __m128 moved) {
            return _mm_or_ps(_mm_and_ps(partway, moved), _mm_andnot_ps(partway, stay));
        };
        _mm_storeu_ps(&l.x[i], blend(px, _mm_add_ps(px, _mm_mul_ps(dx, share))));
        _mm_storeu_ps(&l.y[i], blend(py, _mm_add_ps(py, _mm_mul_ps(dy, share))));
        _mm_storeu_ps(&l.z[i], blend(pz, _mm_add_ps(pz, _mm_mul_ps(dz, share))));
        if (const int reached = _mm_movemask_ps(reaches); reached != 0) {
            for (std::size_t k = 0; k < 4; ++k) {
                if ((reached >> k) & 1) {
                    _reaching.push_back(i + k);
                }
            }
        }
    }
#endif
    for (; i < count; ++i) {
        const float px = l.x[i];
        const float py = l.y[i];
        const float pz = l.z[i];
        l.startX[i] = px;
        l.startY[i] = py;
        l.startZ[i] = pz;
        const float budget = l.speed[i] * deltaTime;
        if (!(budget > 0.0f)) {
            continue;
        }
        const float dx = l.cornerX[i] - px;
        const float dy = l.cornerY[i] - py;
        const float dz = l.cornerZ[i] - pz;
        const float distance = std::sqrt(dx * dx + dy * dy + dz * dz);
        if (distance <= budget) {
            _reaching.push_back(i);
            continue;
        }
        const float share = budget / distance;
        l.x[i] = px + dx * share;
        l.y[i] = py + dy * share;
        l.z[i] = pz + dz * share;
    }
    // From the last, so a lane that leaves moves only lanes already walked.
    for (std::size_t k = _reaching.size(); k-- > 0;) {
        const std::size_t lane = _reaching[k];
        ReachCorner(lane, l.speed[lane] * deltaTime);
    }
}

// The plain step of the walker in `lane`, from where the step began:
// towards its corners, `budget` metres, corner after corner. One at its
// end leaves its lane.
void CoarseWalk::ReachCorner(std::size_t lane, float budget) {
    Lanes& l = _lanes;
    const int agent = l.agent[lane];
    Walker& walker = _walkers[Index(agent)];
    const std::vector<Vector3>& corners = walker.route->corners;
    const std::size_t count = corners.size();
    std::size_t next = walker.routeNext;
    float px = l.startX[lane];
    float py = l.startY[lane];
    float pz = l.startZ[lane];
    while (next < count && budget > 0.0f) {
        const Vector3& corner = corners[next];
        const float dx = corner.x - px;
        const float dy = corner.y - py;
        const float dz = corner.z - pz;
        const float distance = std::sqrt(dx * dx + dy * dy + dz * dz);
        if (distance <= budget) {
            px = corner.x;
            py = corner.y;
            pz = corner.z;
            budget -= distance;
            ++next;
        } else {
            const float share = budget / distance;
            px += dx * share;
            py += dy * share;
            pz += dz * share;
            budget = 0.0f;
        }
    }
    l.x[lane] = px;
    l.y[lane] = py;
    l.z[lane] = pz;
    walker.routeNext = next;
    if (next < count) {
        SetCorner(lane, corners[next]);
        return;
    }
    Unlane(walker);
    _arrived.push_back(agent);
}

void CoarseWalk::PlanRoute(Walker& walker) {
    walker.routeStale = false;
    const Heading& heading = walker.heading;
    // An agent a step short of where its last walk ends (it counted as
    // arrived) walks on as if from that end: the walk between the same two
    // places is planned once, and it heads straight for its first corner
    // from where it stands.
    Vector3 from = walker.position;
    if (walker.route && glm::length(walker.route->end - from) <= kNearLastEnd) {
        from = walker.route->end;
    }
    walker.route.reset();
    walker.routeNext = 0;
    if (!heading.valid) {
        return;
    }
    const RouteKey key{PointKey::Of(from), PointKey::Of(heading.destination)};
    if (const auto* found = _routes.Find(key)) {
        walker.route = *found;
        return;
    }
    walker.route = MakeRoute(from, heading);
    _routes.Put(key, walker.route);
}

// The corners of the walk from `from` (where an agent stands) to its
// heading's destination; null when there is none.
std::shared_ptr<const CoarseWalk::Route> CoarseWalk::MakeRoute(const Vector3& from,
                                                               const Heading& heading) {
    if (_query == nullptr) {
        return nullptr;
    }
    // The agent stands on the mesh: a small search box finds its polygon.
    float center[3];
    FromVector(from, center);
    const float half[3] = {0.5f, 1.0f, 0.5f};
    float start[3];
    dtPolyRef startRef = 0;
    if (dtStatusFailed(_query->findNearestPoly(center, half, _filter, &startRef, start))) {
        startRef = 0;
    }
    float end[3];
    FromVector(heading.destination, end);
    const PathEnd walk = StraightPath(*_query, *_filter, startRef, start, heading.ref, end,
                                      kMaxRouteCorners, _scratchCorners);
    if (!walk.found) {
        return nullptr;
    }
    const Vector3 goal = walk.goal;
    auto route = std::make_shared<Route>();
    // The first corner is where it stands.
    route->corners.assign(_scratchCorners.begin() + (_scratchCorners.empty() ? 0 : 1),
                          _scratchCorners.end());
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

float CoarseWalk::Remaining(int agent) const {
    const Walker& walker = _walkers[Index(agent)];
    const Heading& heading = walker.heading;
    const Vector3 position = Position(agent);
    if (walker.routeStale) {
        return glm::length(heading.destination - position);
    }
    if (!walker.route || walker.route->corners.empty()) {
        return kInfinity;
    }
    const Route& route = *walker.route;
    float length = 0.0f;
    if (walker.routeNext < route.corners.size()) {
        length =
            glm::length(route.corners[walker.routeNext] - position) + route.left[walker.routeNext];
    }
    return length + glm::length(heading.destination - route.end);
}

}  // namespace rue::engine
