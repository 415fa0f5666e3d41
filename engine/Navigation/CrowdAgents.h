#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>
#include <vector>

#include "engine/Math/MathUtil.h"
#include "engine/Navigation/FlatMemo.h"
#include "engine/Navigation/MeshPoints.h"
#include "engine/Navigation/NavMesh.h"

class dtCrowd;

namespace rue::engine {

// Detour's crowd behind NavMesh: the one place that reads or writes its
// agents. An agent is known by its place in the crowd. Joining takes the
// lowest free place and puts the agent down as the crowd puts down a new
// one; a full crowd doubles, carrying every agent over with its path.
// Private to engine/Navigation.
class CrowdAgents {
public:
    // A crowd of `capacity` agents of radius up to `maxAgentRadius` on
    // `nav`, searching with `query` and `filter` (all outlive it). Throws
    // std::runtime_error when Detour cannot make it.
    CrowdAgents(dtNavMesh& nav, const dtNavMeshQuery& query, const dtQueryFilter& filter,
                int capacity, float maxAgentRadius);
    ~CrowdAgents();
    CrowdAgents(const CrowdAgents&) = delete;
    CrowdAgents& operator=(const CrowdAgents&) = delete;

    int Capacity() const { return _capacity; }

    // Joins an agent at `nearest` (a point on the mesh) and gives its place.
    // When the crowd is full it first doubles: `carry(visit)` must then call
    // `visit(place)` with a reference to every other agent's place, which
    // is rewritten to where the agent went.
    template <typename Carry>
    int Join(const float* nearest, const NavAgentParams& params, Carry&& carry) {
        int index = TryJoin(nearest, params);
        if (index < 0) {
            Grow(std::forward<Carry>(carry));
            index = TryJoin(nearest, params);
        }
        return index;
    }
    void Leave(int index);
    void SetParams(int index, const NavAgentParams& params);
    void RequestMoveTarget(int index, dtPolyRef ref, const float* position);
    void ResetMoveTarget(int index);
    // Puts the agent down afresh on polygon `ref` at `position`, as adding
    // it anew would, keeping its place: standing, walking, no path.
    void Reseat(int index, dtPolyRef ref, const float* position);
    // Steers and moves every agent by `deltaTime` seconds.
    void Update(float deltaTime);

    Vector3 Position(int index) const;
    Vector3 Velocity(int index) const;
    // Whether it stands on the mesh (the crowd moves it).
    bool IsWalking(int index) const;
    enum class Target { None, Pending, Valid };
    Target TargetOf(int index) const;
    // Where its path ends (for a valid target).
    Vector3 PathEnd(int index) const;

    // The length of a path beyond the corners the crowd keeps, measured
    // from the last kept corner; kept per agent by its owner and measured
    // again once that corner or the path's end moves.
    struct Tail {
        bool valid = false;
        Vector3 from{0.0f};
        Vector3 to{0.0f};
        float length = 0.0f;
    };
    // The walk along its path from where it stands to the path's end (for
    // a valid target).
    float PathLength(int index, Tail& tail) const;

private:
    int TryJoin(const float* nearest, const NavAgentParams& params);
    template <typename Carry>
    void Grow(Carry&& carry) {
        std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> bigger = Make(_capacity * 2);
        carry([&](int& index) { index = CarryOver(*bigger, index); });
        _crowd = std::move(bigger);
        _capacity *= 2;
        _free.clear();  // every agent moved to the lowest places
    }
    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> Make(int capacity) const;
    // Adds the agent at `index` to `bigger` with its path; its new place.
    int CarryOver(dtCrowd& bigger, int index) const;
    // Where the crowd's own placement search puts an agent added at `p`.
    Snapped Placement(const float* p) const;
    float MeasureTail(int index, const Vector3& from) const;

    dtNavMesh* _nav;
    const dtNavMeshQuery* _query;
    const dtQueryFilter* _filter;
    float _maxAgentRadius;
    int _capacity;
    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> _crowd;
    // Places given back, kept as a heap with the lowest on top: a newcomer
    // takes the lowest, as the crowd's own search for a free place would,
    // and is put down on the polygon the crowd's own placement finds
    // (remembered per point).
    std::vector<int> _free;
    mutable FlatMemo<PointKey, Snapped, PointKeyHash, kMaxRememberedPoints> _placements;
};

}  // namespace rue::engine
