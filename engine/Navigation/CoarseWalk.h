#pragma once

#include <DetourNavMeshQuery.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Math/MathUtil.h"
#include "engine/Navigation/FlatMemo.h"
#include "engine/Navigation/MeshPoints.h"

namespace rue::engine {

// The walk of agents the crowd does not steer (frames too long to steer, or
// a crowd nobody watches): each walks the corners of its shortest path,
// planned once for a pair of ends and shared by every agent walking
// between them. A coarse step is only written down, as runs of steps of
// the same length; each walker walks the steps it owes when somebody asks
// where it is, each step as stepping it frame by frame would (the same
// arithmetic in the same order), so where it stands does not depend on
// when it is asked. Private to engine/Navigation.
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
    // One agent's walk, as it stood after the coarse step `walkedTo`; it is
    // in the coarse walk while `walking`.
    struct Walker {
        bool walking = false;
        // Whether its crowd agent stands on the mesh (the crowd does not
        // move it while it walks coarsely).
        bool onMesh = false;
        mutable bool routeStale = false;  // its route is planned when next walked
        mutable std::shared_ptr<const Route> route;
        mutable std::size_t routeNext = 0;  // the corner it walks to
        mutable Vector3 position{0.0f};
        mutable Vector3 velocity{0.0f};  // over the last step
        mutable std::int64_t walkedTo = 0;
    };

    explicit CoarseWalk(const dtQueryFilter& filter) : _filter(&filter) {}

    // Starts afresh on the mesh of `query` (null: none): no step written
    // down, no route planned, every agent to enter at the next coarse step.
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
    // `walker` enters the coarse walk at `position` in the coarse step
    // `step` (which walks it first).
    void Enter(Walker& walker, const Vector3& position, bool onMesh, std::int64_t step);
    // Whether any agent entered since the last steered step.
    bool AnyWalking() const { return _anyWalking; }
    // A steered step: the steps written down go (every walker has left).
    void Steered() {
        _runs.clear();
        _anyWalking = false;
        EveryoneWillEnter();
    }

    // Writes down coarse step number `step` of `deltaTime` seconds. When
    // too many runs are written, `catchUpAll()` must first bring every
    // walker up to date, and the older runs go.
    template <typename CatchUpAll>
    void Record(std::int64_t step, float deltaTime, CatchUpAll&& catchUpAll) {
        if (_runs.size() >= kMaxRuns) {
            catchUpAll();
            _runs.erase(_runs.begin(), _runs.end() - 1);
        }
        if (_runs.empty() || _runs.back().dt != deltaTime || _lastStep != step - 1) {
            _runs.push_back({step, deltaTime});
        }
        _lastStep = step;
    }

    // Walks `walker` through the steps it owes.
    void CatchUp(const Walker& walker, const Heading& heading) const {
        if (walker.walkedTo < _lastStep) {
            WalkOwedSteps(walker, heading);
        }
    }
    // A walker and where it heads.
    struct Owed {
        const Walker* walker;
        Heading heading;
    };
    // Catches up the walkers of `owed` (one named twice is caught up once),
    // a few side by side: each walk is a chain of dependent square roots
    // and divisions, and interleaved chains overlap.
    void CatchUpTogether(const std::vector<Owed>& owed) const;
    // The walk left to the destination, as far as it is known: the straight
    // line before its route is planned, infinity without a route.
    float Remaining(const Walker& walker, const Heading& heading) const;

private:
    struct Run {
        std::int64_t first;  // the first step's number
        float dt;
    };
    // One walker's owed steps being walked, in plain floats, each operation
    // as the vector form does it (the difference, the dot product left to
    // right, the scaled step).
    struct Lane {
        const Walker* walker;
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
    bool BeginLane(const Walker& walker, const Heading& heading, Lane& lane) const;
    void EnterRun(Lane& lane) const;
    bool StepLane(Lane& lane) const;
    void WalkOwedSteps(const Walker& walker, const Heading& heading) const;
    void PlanRoute(const Walker& walker, const Heading& heading) const;
    std::shared_ptr<const Route> MakeRoute(const Vector3& from, const Heading& heading) const;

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
    // Past this many runs every walker catches up and the older runs go.
    static constexpr std::size_t kMaxRuns = 1024;

    const dtNavMeshQuery* _query = nullptr;
    const dtQueryFilter* _filter;
    std::vector<Run> _runs;  // since the crowd last steered
    std::int64_t _lastStep = 0;
    std::vector<int> _entering;
    bool _enterAll = true;
    bool _anyWalking = false;
    mutable FlatMemo<RouteKey, std::shared_ptr<const Route>, RouteKeyHash, kMaxRememberedPoints>
        _routes;
    // Corners of a walk being planned, kept so planning allocates only the
    // route it keeps.
    mutable std::vector<Vector3> _scratchCorners;
};

}  // namespace rue::engine
