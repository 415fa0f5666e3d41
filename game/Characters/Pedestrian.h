#pragma once

#include <cstddef>
#include <vector>

#include "engine/Math/MathUtil.h"
#include "engine/Navigation/NavAgent.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "game/Characters/PedestrianPool.h"
#include "game/Environment/Parking.h"

namespace rue::engine {
class Animator;
class GameObject;
class NavAgent;
class Transform;
class DetailLevels;
struct Time;
}  // namespace rue::engine

namespace rue {

class Bulle;
class BulleManager;
class Generator;
class Waypoint;

// A passer-by walking the street from waypoint to waypoint on the
// navigation mesh. Where a waypoint asks for it, it pauses (talking, and
// turned to the waypoint's heading); it is handed an item at drop points and
// from then on never enters a shop; leaving a shop exit it may be given the
// reward bubble; heading for a shop entry it becomes that shop's customer.
// Turning is for the eye: at Detail::Off (see DetailLevels) it does not
// turn, and it faces where it goes at once when a view looks again. At Off
// it also sleeps between events: walking its path at its speed it cannot
// arrive before a time it works out, nor leave a pause before its end, so
// its frames until then cost next to nothing.
// When no next waypoint exists its walk is over: it goes back to the pool
// it came from, or is removed when it came from none. Its agent tells it
// every frame, once the crowd stepped: it has no frame of its own.
class Pedestrian : public engine::Component, public engine::NavAgentFollower {
public:
    // Within this walking distance of its destination, it has arrived.
    static constexpr float ArrivalDistance = 0.5f;
    // A velocity whose squared length is below this counts as standing still.
    static constexpr float StillSquaredSpeed = 1e-10f;

    Pedestrian();

    // --- Authored values (the template sets them) ---
    void SetAgent(engine::NavAgent* agent);
    void SetItemParent(engine::Transform* itemParent);
    void SetAnimator(engine::Animator* animator);
    // Turning rate: the share of the remaining turn made per second (default 5).
    void SetRotationSpeed(float rotationSpeed) { _rotationSpeed = rotationSpeed; }
    void SetBulle(Bulle* bulle);
    void SetBulleManager(BulleManager* bulleManager) { _bulleManager = bulleManager; }
    // Where it goes back once its walk is over (set by the pool that made it).
    // `shelf` is where the pool keeps it waiting.
    void SetPool(PedestrianPool* pool, std::size_t shelf);
    PedestrianPool* Pool() const { return _pool.Get(); }
    std::size_t PoolShelf() const { return _poolShelf; }

    // Walks to `waypoint` and tells it so (its OnSelectedByPedestrian).
    // Called by the spawners right after creating a pedestrian.
    void SetDestination(Waypoint& waypoint);
    // Leaves the current waypoint: hands over an item at a drop point, may
    // take the bubble at a shop exit, then heads for the next waypoint or,
    // when there is none, leaves the street. Called when a pause ends.
    void GoToNextDestination();

    // Makes the walk as new, for a pedestrian going back to its pool: it
    // stops being a shop's customer or the bubble's carrier, its bubble is
    // hidden, carried items go back to the pool, the walk is forgotten and
    // its animator restarts from its defaults.
    void ResetWalk();

    // Parks it between two walks (its pool does): its object stays switched
    // on, but what acts on it (its agent, animator and pose, whatever else
    // its parts run) is switched off and its shapes are hidden, so nothing
    // of it runs, walks in the crowd or shows. Unpark switches back exactly
    // what Park switched. Switching the objects of its dozen parts off and
    // on again would cost several times more, for every walk.
    void Park();
    void Unpark();
    bool IsParked() const { return _parking.IsParked(); }

    void Awake() override;
    void Start() override;
    // Its frame: told by its agent after the agent's own.
    void OnAgentStepped() override;

    Waypoint* CurrentDestination() const { return _currentDestination.Get(); }
    bool IsInPause() const { return _isInPause; }
    float EndOfPause() const { return _endOfPause; }
    bool IsCarrying() const { return _isCarrying; }
    engine::NavAgent* Agent() const { return _agent.Get(); }
    Bulle* GetBulle() const { return _bulle.Get(); }

private:
    bool HasArrived() const;
    bool Watched() const;
    void TurnTowards(const engine::Quaternion& target);
    void FaceWalk(const engine::Vector3& velocity);
    void EndWalk();

    engine::Ref<engine::NavAgent> _agent;
    engine::Ref<engine::Transform> _itemParent;
    engine::Ref<engine::Animator> _animator;
    float _rotationSpeed = 5.0f;
    engine::Ref<Bulle> _bulle;
    BulleManager* _bulleManager = nullptr;
    engine::Ref<Waypoint> _currentDestination;
    bool _isInPause = false;
    float _endOfPause = 0.0f;  // seconds of game time
    bool _isCarrying = false;  // cleared only by a new walk: a carrier stays out of shops
    bool _talking = false;     // whether it last set its animator's "IsTalking"
    int _talkingId;            // animator key of "IsTalking"
    int _carryingId;           // animator key of "IsCarrying"
    engine::Ref<PedestrianPool> _pool;
    std::size_t _poolShelf = 0;
    engine::Ref<Generator> _customerOf;        // the shop it last headed into
    std::vector<PedestrianPool::Item> _items;  // handed over on this walk
    // Turning settles: once the rotation reached its target, frames that
    // keep the same target and find the rotation as left skip the turn.
    bool _settled = false;
    bool _watched = true;  // whether the last frame turned it
    // Unwatched, nothing can happen before this engine time (seconds), or
    // before the end of the pause (read as the pause reads it).
    double _sleepUntil = 0.0;
    bool _sleepingInPause = false;
    const engine::DetailLevels* _detail = nullptr;
    const engine::Time* _time = nullptr;
    void Sleep();
    void RestAgent();
    Parking _parking;  // what Park switches off or hides
    engine::Quaternion _settledTarget{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Quaternion _settledLocal{1.0f, 0.0f, 0.0f, 0.0f};
    // The walking direction last faced and the rotation it gave.
    engine::Vector3 _facedDirection{0.0f};
    engine::Quaternion _facedRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace rue
