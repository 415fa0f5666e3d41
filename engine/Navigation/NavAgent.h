#pragma once

#include "engine/Math/MathUtil.h"
#include "engine/Navigation/NavMesh.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"

namespace rue::engine {

class NavMeshTicker;
class DetailLevels;

// What walks with an agent (a passer-by's own logic), told at the end of
// each of the agent's frames, once the crowd stepped and the object moved:
// one stepped component per walker instead of two.
class NavAgentFollower {
public:
    virtual ~NavAgentFollower() = default;
    virtual void OnAgentStepped() = 0;
};

// A navigation-mesh agent on its game object: it walks the object to a
// destination on the scene's NavMesh service and writes the object's world
// position whenever it moves. On a mesh that follows the scene's level of
// detail (see DetailLevels), an agent at Detail::Off writes it once a view
// looks again.
// While enabled it belongs to the mesh's crowd; an object moved by other
// code (its local position set) is carried over to its new place. Without a
// NavMesh service, or off the mesh, it stands still.
class NavAgent : public Component {
public:
    NavAgent() = default;
    explicit NavAgent(const NavAgentParams& params) : _params(params) {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Asks for a walk to `destination` (snapped to the nearest walkable
    // point). False when no walkable point is near: the agent then stops and
    // never arrives.
    bool SetDestination(const Vector3& destination);
    void ResetPath();
    // Moves the agent at once onto the mesh at `position`.
    void Warp(const Vector3& position);

    // The path is asked for and not computed yet.
    bool PathPending() const;
    // Walking distance left (0 without a destination, infinity when it
    // cannot be reached).
    float RemainingDistance() const;
    Vector3 Velocity() const;
    bool IsOnNavMesh() const;

    // Whether the agent turns its object towards where it walks. Off, the
    // object's rotation is left to other components.
    bool UpdateRotation() const { return _updateRotation; }
    void SetUpdateRotation(bool value) { _updateRotation = value; }
    // Turning speed while UpdateRotation is on, degrees per second.
    float AngularSpeed() const { return _angularSpeed; }
    void SetAngularSpeed(float degreesPerSecond) { _angularSpeed = degreesPerSecond; }

    // Whether a view looks at the crowd (or its mesh keeps its detail
    // unwatched): only then does the agent move its object every frame.
    // Unwatched, the object stays where it was until a view looks again.
    bool IsWatched() const;

    // Nothing to do until engine time `time` (seconds): with a NavMeshTicker
    // in the scene and nobody watching, the agent rests, unstepped, until
    // the ticker wakes it in the first frame that reaches `time` (or a view
    // looks, or it is given a destination, warped, switched off or on).
    // Its crowd walks it all the same; an object moved by other code while
    // it rests is carried over once it wakes.
    void RestUntil(double time);
    // Ends the rest numbered `rest`, if it is still the current one; true
    // when it did.
    bool EndRest(std::uint64_t rest);

    // The follower told at the end of each frame of this agent; `owner` is
    // the component that is it, so a destroyed or disabled one is not told.
    void SetFollower(Component& owner, NavAgentFollower& follower);

    const NavAgentParams& Params() const { return _params; }
    void SetParams(const NavAgentParams& params);
    float Speed() const { return _params.speed; }

private:
    void Join();
    void SyncTransform();
    void Wake();

    NavAgentParams _params;
    NavMesh* _mesh = nullptr;
    const DetailLevels* _detail = nullptr;
    Ref<NavMeshTicker> _ticker;
    std::uint64_t _rest = 0;  // numbers each rest, so a stale wake-up is told apart
    friend class NavMeshTicker;
    std::uint32_t _tickerIndex = ~std::uint32_t{0};  // where the ticker knows it
    Ref<Component> _followerOwner;
    NavAgentFollower* _follower = nullptr;
    void TellFollower();
    NavMesh::AgentId _id = NavMesh::kNoAgent;
    bool _updateRotation = true;
    float _angularSpeed = 360.0f;
    // A destination asked for while not in the crowd, applied on joining.
    bool _hasDestination = false;
    Vector3 _destination{0.0f};
    // Where this agent last put its object, in world space and relative to
    // its parent then: a different local position (or parent) means another
    // component moved it.
    Vector3 _lastWritten{0.0f};
    Vector3 _lastWrittenLocal{0.0f};
    const Transform* _lastParent = nullptr;
    void Remember();
};

}  // namespace rue::engine
