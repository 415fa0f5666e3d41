#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/Math/MathUtil.h"

namespace rue::engine {

// A walkable surface given as data: one simple polygon in world space (a
// sidewalk, a crossing, a shop doorway), its outline in order, either winding.
// Overlapping or touching areas at the same height merge into one surface.
struct WalkableArea {
    std::vector<Vector3> outline;

    // A rectangle of `sizeX` by `sizeZ` metres centred on `center`, turned
    // `yawDegrees` about the vertical axis.
    static WalkableArea Rectangle(const Vector3& center, float sizeX, float sizeZ,
                                  float yawDegrees = 0.0f);
};

// How the mesh is built and how agents on it are simulated. Lengths are in
// metres, times in seconds.
struct NavMeshSettings {
    // Horizontal and vertical voxel size of the build. Smaller is more exact
    // and slower to build (cost grows with the square of 1 / cellSize).
    float cellSize = 0.1f;
    float cellHeight = 0.05f;
    // The agent the mesh is built for: every edge is pulled in by the radius,
    // so an agent's centre on the mesh keeps its body on the walkable area.
    float agentRadius = 0.25f;
    float agentHeight = 1.8f;
    float agentMaxClimb = 0.3f;
    float agentMaxSlopeDegrees = 45.0f;
    // Walkable islands smaller than this many square metres are dropped.
    float minRegionArea = 0.5f;
    // How far from the mesh a destination or a new agent may lie and still
    // be moved onto its nearest walkable point (half sizes of a box).
    Vector3 snapHalfExtents{4.0f, 2.0f, 4.0f};
    // Frames up to `maxCrowdStep` run one crowd step with steering and
    // avoidance; frames up to `maxCrowdStep * maxCrowdSubsteps` run several;
    // longer frames (a coarse simulation) move every agent straight along its
    // path without avoidance, at a cost that does not grow with the frame.
    float maxCrowdStep = 0.1f;
    int maxCrowdSubsteps = 3;
    // Whether the crowd keeps its full detail while no view watches it (see
    // NavMesh::Watch): fine steering on fine frames, and every agent's
    // object moved every frame. Off, the crowd follows the scene's level of
    // detail (see DetailLevels): at Detail::Off (a headless run) it walks
    // its paths as on coarse frames whatever the frame time, and its agents
    // move their objects once a view looks again: steering, avoidance and
    // world positions nobody reads are only there for the eye.
    bool detailUnwatched = true;
    // Agents the crowd holds before it has to grow (it doubles when full).
    int initialAgentCapacity = 64;
    // Largest radius of any agent (sizes the crowd's neighbour grid).
    float maxAgentRadius = 0.6f;
};

// What one agent is like; see NavAgent.
struct NavAgentParams {
    float radius = 0.25f;
    float height = 1.8f;
    float speed = 1.4f;         // metres per second
    float acceleration = 8.0f;  // metres per second squared
    // Steer early round other agents. Without it agents still never overlap
    // (they push apart on contact) and cost about a third as much to step.
    bool avoidOthers = true;
};

// The navigation mesh of a scene and the crowd of agents that walk on it,
// built on Recast (mesh) and Detour (queries, crowd). One per scene, as a
// scene service; NavAgent components find it there. A scene without a built
// mesh leaves its agents standing.
class NavMesh {
public:
    using AgentId = int;
    static constexpr AgentId kNoAgent = -1;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    NavMesh();
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Builds the mesh from the walkable areas, replacing any earlier one;
    // agents already registered are placed again on the new mesh. No areas
    // give an empty mesh. Throws std::runtime_error naming the fault when an
    // area is malformed or when nothing walkable is left.
    void Build(const std::vector<WalkableArea>& areas, const NavMeshSettings& settings = {});

    bool IsBuilt() const;
    const NavMeshSettings& Settings() const;
    int PolygonCount() const;
    // The mesh as triangles (three points each), for debug drawing.
    std::vector<Vector3> DebugTriangles() const;

    // The walkable point nearest to `point` within the snap box, if any.
    bool SamplePosition(const Vector3& point, Vector3& onMesh) const;
    // The corner points of the shortest walk from `from` to `to` (both
    // snapped); true when the walk reaches `to`, false when it stops short or
    // either end is off the mesh.
    bool CalculatePath(const Vector3& from, const Vector3& to, std::vector<Vector3>& corners) const;

    // Moves every agent by one frame of `deltaTime` seconds (see settings).
    void Step(float deltaTime);
    // Steps once for frame number `frame`; later calls for the same frame do
    // nothing. Every NavAgent calls it from its Update, so the first agent of
    // a frame moves the whole crowd.
    void StepFrame(std::int64_t frame, float deltaTime);
    // A view looks at the crowd: this frame's step (or the next, once this
    // frame's is made) steers it finely on a fine frame even when
    // `detailUnwatched` is off.
    void Watch();
    // Whether the crowd is watched (or keeps its detail unwatched).
    bool Watched() const;
    // Whether the last step steered the crowd (rather than walking every
    // agent along its path).
    bool Steered() const;

    // The agent interface NavAgent is written against.
    AgentId AddAgent(const Vector3& position, const NavAgentParams& params);
    void RemoveAgent(AgentId id);
    void SetAgentParams(AgentId id, const NavAgentParams& params);
    // Asks for a walk to `destination`, snapped to the mesh. False when no
    // walkable point is near it: the agent then stands still and never
    // arrives.
    bool SetDestination(AgentId id, const Vector3& destination);
    void ResetPath(AgentId id);
    // Moves the agent at once to the walkable point nearest `position`,
    // keeping its destination.
    void Warp(AgentId id, const Vector3& position);
    Vector3 Position(AgentId id) const;
    Vector3 Velocity(AgentId id) const;
    // A path is asked for and not computed yet.
    bool PathPending(AgentId id) const;
    // The walking distance left to the destination: 0 without a destination,
    // infinity when the destination cannot be reached (off the mesh, on
    // another island, or the agent itself is off the mesh). While a path is
    // pending, the straight-line distance.
    float RemainingDistance(AgentId id) const;
    bool IsOnMesh(AgentId id) const;
    int AgentCount() const;
    int AgentCapacity() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace rue::engine
