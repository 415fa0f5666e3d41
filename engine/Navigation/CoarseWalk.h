#pragma once

#include <DetourNavMeshQuery.h>

#include <memory>
#include <vector>

#include "engine/Math/MathUtil.h"
#include "engine/Navigation/FlatMemo.h"
#include "engine/Navigation/MeshPoints.h"

namespace rue::engine {

// The walk of agents the crowd does not steer (frames too long to steer, or
// a crowd nobody watches): each walks the corners of its shortest path,
// planned once for a pair of ends and shared by every agent walking
// between them. Every coarse step walks every walker, as the crowd steps
// every agent, so asking where one stands costs nothing. The walkers under
// way (a corner ahead) sit side by side in a few small arrays that stay in
// the cache from one step to the next; four of them walk in one set of
// vector operations, each lane doing exactly what the plain step does (the
// same operations in the same order), and only one reaching a corner
// reads its route. Private to engine/Navigation.
class CoarseWalk {
public:
    // A walk's corners ahead of its start (the last is its end) and the walk
    // left from each corner to the end.
    struct Route {
        std::vector<Vector3> corners;
        std::vector<float> left;
        Vector3 end{0.0f};
    };
    // Where a walker heads: whether it has a destination on the mesh, that
    // snapped destination on polygon `ref`, and its speed (metres a second).
    struct Heading {
        bool valid = false;
        Vector3 destination{0.0f};
        dtPolyRef ref = 0;
        float speed = 0.0f;
    };
    explicit CoarseWalk(const dtQueryFilter& filter) : _filter(&filter) {}

    // Starts afresh on the mesh of `query` (null: none): no route planned,
    // every agent to enter at the next coarse step. Every walker must have
    // left first.
    void Reset(const dtNavMeshQuery* query);

    // Who enters at the next coarse step: the agents put on the mesh since
    // the last one, or every agent after a steered step (or a Reset).
    void WillEnter(int agent) { _entering.push_back(agent); }
    void EveryoneWillEnter() {
        _entering.clear();
        _enterAll = true;
    }
    // Calls `enter(agent)` for each agent to enter now (every agent is
    // offered with `all` true) and forgets them.
    template <typename Enter, typename All>
    void TakeEntering(Enter&& enter, All&& all) {
        if (_enterAll) {
            all();
            _enterAll = false;
        } else {
            for (const int agent : _entering) {
                enter(agent);
            }
        }
        _entering.clear();
    }
    // The walk of agent `agent` (a number from 0, as the mesh gives them)
    // starts as new: not in the coarse walk, no route.
    void Forget(int agent);
    // `agent` enters the coarse walk at `position`, heading as `heading`
    // says; the next coarse step plans its route and walks it.
    void Enter(int agent, const Vector3& position, bool onMesh, const Heading& heading);
    // `agent` leaves the coarse walk, standing where it is.
    void Leave(int agent);
    bool Walking(int agent) const { return _walkers[Index(agent)].walking; }
    // Whether its crowd agent stands on the mesh (the crowd does not move
    // it while it walks coarsely).
    bool OnMesh(int agent) const { return _walkers[Index(agent)].onMesh; }
    void SetOnMesh(int agent, bool onMesh) { _walkers[Index(agent)].onMesh = onMesh; }
    // Its route is planned at the next coarse step.
    bool RouteStale(int agent) const { return _walkers[Index(agent)].routeStale; }
    // Whether any agent entered since the last steered step.
    bool AnyWalking() const { return _anyWalking; }
    // A steered step: every walker has left.
    void Steered() {
        _anyWalking = false;
        EveryoneWillEnter();
    }

    // `agent` heads somewhere else (or nowhere): its route is planned again
    // at the next coarse step, from where it stands then.
    void Retarget(int agent, const Heading& heading);
    // `agent` walks its next steps at `speed` metres a second.
    void SetSpeed(int agent, float speed);
    // `agent` stands at `position` (on the mesh), still.
    void Put(int agent, const Vector3& position);

    // One coarse step of `deltaTime` seconds for every walker.
    void Step(float deltaTime);

    Vector3 Position(int agent) const;
    // Over its last step.
    Vector3 Velocity(int agent) const;
    // The walk left to the destination, as far as it is known: the straight
    // line before its route is planned, infinity without a route.
    float Remaining(int agent) const;

private:
    struct Walker {
        bool walking = false;
        bool onMesh = false;
        bool routeStale = false;
        bool queued = false;  // waiting for its route to be planned
        Heading heading;
        std::shared_ptr<const Route> route;
        std::size_t routeNext = 0;  // the corner it walks to
        int lane = -1;              // its place among those under way, -1: none
        // Where it stands while not under way, and where its last step
        // began and how long it was (0: it stood), so its velocity is
        // worked out only when asked (a headless street never asks).
        Vector3 position{0.0f};
        Vector3 stepStart{0.0f};
        float stepSeconds = 0.0f;
    };
    static std::size_t Index(int agent) { return static_cast<std::size_t>(agent); }
    // The walkers under way, one lane each: where each stands, where its
    // last step began, its next corner and its speed.
    struct Lanes {
        std::vector<float> x, y, z;
        std::vector<float> startX, startY, startZ;
        std::vector<float> cornerX, cornerY, cornerZ;
        std::vector<float> speed;
        std::vector<int> agent;
        std::size_t Size() const { return agent.size(); }
    };
    void Join(int agent);
    void Unlane(Walker& walker);
    void SetCorner(std::size_t lane, const Vector3& corner);
    void WalkLanes(float deltaTime);
    void ReachCorner(std::size_t lane, float budget);
    void PlanRoute(Walker& walker);
    std::shared_ptr<const Route> MakeRoute(const Vector3& from, const Heading& heading);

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
    const dtNavMeshQuery* _query = nullptr;
    const dtQueryFilter* _filter;
    std::vector<int> _entering;
    bool _enterAll = true;
    bool _anyWalking = false;
    FlatMemo<RouteKey, std::shared_ptr<const Route>, RouteKeyHash, kMaxRememberedPoints> _routes;
    // Corners of a walk being planned, kept so planning allocates only the
    // route it keeps.
    std::vector<Vector3> _scratchCorners;
    std::vector<Walker> _walkers;  // by agent
    Lanes _lanes;
    float _laneSeconds = 0.0f;           // the last step's length, walked by every lane
    std::vector<int> _queued;            // routes to plan at the next step
    std::vector<int> _arrived;           // reached their ends in the last step
    std::vector<std::size_t> _reaching;  // lanes at a corner in this step
};

}  // namespace rue::engine
