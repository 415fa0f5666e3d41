#include "engine/Navigation/CoarseWalk.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Navigation/StraightPath.h"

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
    _runs.clear();
    _routes.Clear();
    _anyWalking = false;
    EveryoneWillEnter();
}

void CoarseWalk::Enter(Walker& walker, const Vector3& position, bool onMesh, std::int64_t step) {
    walker.walking = true;
    walker.position = position;
    walker.velocity = Vector3{0.0f};
    walker.routeStale = true;
    walker.walkedTo = step - 1;
    walker.onMesh = onMesh;
    _anyWalking = true;
}

// Sets `l` to walk the steps `walker` owes; false when there is nothing to
// walk (the walker is then as WalkOwedSteps leaves it).
bool CoarseWalk::BeginLane(const Walker& walker, const Heading& heading, Lane& l) const {
    l.step = walker.walkedTo + 1;
    walker.walkedTo = _lastStep;
    if (walker.routeStale) {
        PlanRoute(walker, heading);
    }
    l.count = walker.route ? walker.route->corners.size() : 0;
    l.next = walker.routeNext;
    if (l.next >= l.count) {
        walker.velocity = Vector3{0.0f};
        return false;
    }
    l.walker = &walker;
    l.corners = walker.route->corners.data();
    l.speed = heading.speed;
    l.run = _runs.end() - 1;
    while (l.run->first > l.step) {
        --l.run;
    }
    EnterRun(l);
    l.px = walker.position.x;
    l.py = walker.position.y;
    l.pz = walker.position.z;
    l.start = walker.position;
    return true;
}

void CoarseWalk::EnterRun(Lane& l) const {
    l.dt = l.run->dt;
    l.runEnd = l.run + 1 == _runs.end() ? _lastStep : (l.run + 1)->first - 1;
    l.stride = l.speed * l.dt;
}

// Walks the lane's next owed step; false once it has walked them all (or
// stands at its end), its walker written. Only the last step's velocity is
// kept, so only that one is worked out.
bool CoarseWalk::StepLane(Lane& l) const {
    const Walker& w = *l.walker;
    if (l.step > _lastStep) {
        const Vector3 pos{l.px, l.py, l.pz};
        w.position = pos;
        w.routeNext = l.next;
        w.velocity = (pos - l.start) / l.dt;
        return false;
    }
    while (l.step > l.runEnd) {
        ++l.run;
        EnterRun(l);
    }
    if (l.next >= l.count) {
        w.position = Vector3{l.px, l.py, l.pz};
        w.routeNext = l.next;
        w.velocity = Vector3{0.0f};
        return false;
    }
    if (l.step == _lastStep) {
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

void CoarseWalk::CatchUpTogether(const std::vector<Owed>& owed) const {
    constexpr std::size_t kLanes = 4;
    Lane lanes[kLanes];
    std::size_t active = 0;
    std::size_t given = 0;
    for (;;) {
        while (active < kLanes && given < owed.size()) {
            const Owed& next = owed[given++];
            const Walker& walker = *next.walker;
            if (walker.walking && walker.walkedTo < _lastStep &&
                BeginLane(walker, next.heading, lanes[active])) {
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

void CoarseWalk::WalkOwedSteps(const Walker& walker, const Heading& heading) const {
    Lane lane;
    if (BeginLane(walker, heading, lane)) {
        while (StepLane(lane)) {
        }
    }
}

void CoarseWalk::PlanRoute(const Walker& walker, const Heading& heading) const {
    walker.routeStale = false;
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
                                                               const Heading& heading) const {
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

float CoarseWalk::Remaining(const Walker& walker, const Heading& heading) const {
    CatchUp(walker, heading);
    if (walker.routeStale) {
        return glm::length(heading.destination - walker.position);
    }
    if (!walker.route || walker.route->corners.empty()) {
        return kInfinity;
    }
    const Route& route = *walker.route;
    float length = 0.0f;
    if (walker.routeNext < route.corners.size()) {
        length = glm::length(route.corners[walker.routeNext] - walker.position) +
                 route.left[walker.routeNext];
    }
    return length + glm::length(heading.destination - route.end);
}

}  // namespace rue::engine
