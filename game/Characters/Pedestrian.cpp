#include "game/Characters/Pedestrian.h"

#include <algorithm>
#include <cmath>

#include "engine/Animation/Animator.h"
#include "engine/Navigation/NavAgent.h"
#include "engine/Render/DetailLevels.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"
#include "game/Characters/Bulle.h"
#include "game/Characters/PedestrianPool.h"
#include "game/DataAssets/BulleManager.h"
#include "game/Environment/Waypoint.h"
#include "game/Generators/Generator.h"

namespace rue {
namespace {

// A turn within about 0.04 degrees of its target ends on the target: the
// remaining share of a turn never reaches zero on its own.
constexpr float kSettledCosine = 0.99999994f;
// Walking directions this close are the same heading.
constexpr float kSameDirection = 1e-5f;
// A sleeping pedestrian wakes this much before it could first arrive.
constexpr double kWakeEarly = 0.05;
// More than the relative rounding of an engine time read as a float.
constexpr double kFloatTimeMargin = 1e-6;

}  // namespace

Pedestrian::Pedestrian()
    : _talkingId(engine::Animator::StringToHash("IsTalking")),
      _carryingId(engine::Animator::StringToHash("IsCarrying")) {}

void Pedestrian::SetAgent(engine::NavAgent* agent) {
    _agent = agent;
    if (agent != nullptr) {
        agent->SetFollower(*this, *this);
    }
}

void Pedestrian::SetItemParent(engine::Transform* itemParent) {
    _itemParent = itemParent;
}

void Pedestrian::SetAnimator(engine::Animator* animator) {
    _animator = animator;
}

void Pedestrian::SetBulle(Bulle* bulle) {
    _bulle = bulle;
}

void Pedestrian::SetPool(PedestrianPool* pool, std::size_t shelf) {
    _pool = pool;
    _poolShelf = shelf;
}

void Pedestrian::Awake() {
    _detail = &engine::DetailLevels::Of(GetScene());
    _time = &GetScene().GetTime();
}

void Pedestrian::Start() {
    // The pedestrian turns itself (towards its walk, or a pause's heading).
    if (engine::NavAgent* agent = _agent.Get()) {
        agent->SetUpdateRotation(false);
    }
    if (Bulle* bulle = _bulle.Get()) {
        bulle->Hide();
    }
}

void Pedestrian::SetDestination(Waypoint& waypoint) {
    _currentDestination = &waypoint;
    _sleepUntil = 0.0;
    _sleepingInPause = false;
    if (engine::NavAgent* agent = _agent.Get()) {
        agent->SetDestination(waypoint.Position());
    }
    waypoint.OnSelectedByPedestrian.Invoke();
}

bool Pedestrian::HasArrived() const {
    const engine::NavAgent* agent = _agent.Get();
    return agent != nullptr && !agent->PathPending() &&
           agent->RemainingDistance() <= ArrivalDistance;
}

void Pedestrian::TurnTowards(const engine::Quaternion& target) {
    engine::Transform& transform = GetTransform();
    if (_settled && target == _settledTarget && transform.LocalRotation() == _settledLocal) {
        return;  // already there, and nothing turned it since
    }
    // Back under a view after a spell unwatched: there at once.
    const float fraction = _watched ? std::min(1.0f, DeltaTime() * _rotationSpeed) : 1.0f;
    engine::Quaternion turned = engine::Slerp(transform.Rotation(), target, fraction);
    _settled = std::fabs(glm::dot(turned, target)) >= kSettledCosine;
    if (_settled) {
        turned = target;
    }
    transform.SetRotation(turned);
    _settledTarget = target;
    _settledLocal = transform.LocalRotation();
}

void Pedestrian::FaceWalk(const engine::Vector3& velocity) {
    const engine::Vector3 direction = velocity / std::sqrt(glm::dot(velocity, velocity));
    const engine::Vector3 gap = direction - _facedDirection;
    if (glm::dot(gap, gap) > kSameDirection * kSameDirection) {
        _facedDirection = direction;
        _facedRotation = engine::LookRotation(direction);
    }
    TurnTowards(_facedRotation);
}

void Pedestrian::OnAgentStepped() {
    const bool asleep = _sleepingInPause ? static_cast<float>(_time->elapsed) < _endOfPause
                                         : _time->elapsed < _sleepUntil;
    if (asleep && !_detail->Watched()) {
        RestAgent();
        return;
    }
    _sleepUntil = 0.0;
    _sleepingInPause = false;
    Waypoint* destination = _currentDestination.Get();
    if (destination != nullptr && HasArrived()) {
        if (_isInPause && destination->RequireRotation() && Watched()) {
            TurnTowards(engine::YawRotation(destination->RotationY()));
        }
        if (!_isInPause) {
            // The frame of arrival: the pause starts, no turning yet.
            const float duration = destination->GetPauseDuration();
            _endOfPause = Time() + duration;
            _isInPause = true;
            if (_endOfPause > Time()) {
                if (engine::Animator* animator = _animator.Get()) {
                    animator->SetBool(_talkingId, true);
                    _talking = true;
                }
                destination->OnPedestrianPauseStarted.Invoke();
            }
        }
        if (Time() >= _endOfPause) {
            _isInPause = false;
            GoToNextDestination();
            if (IsParked() || !GetGameObject().ActiveSelf() || GetGameObject().IsDestroyed()) {
                return;  // the walk is over
            }
        }
    }
    engine::NavAgent* agent = _agent.Get();
    if (agent == nullptr || !Watched()) {
        _watched = false;
        Sleep();
        RestAgent();
        return;
    }
    if (!_isInPause) {
        const engine::Vector3 velocity = agent->Velocity();
        if (glm::dot(velocity, velocity) >= StillSquaredSpeed) {
            FaceWalk(velocity);
        }
    }
    _watched = true;
}

// Until when nothing can happen to an unwatched pedestrian: the end of its
// pause, or the first moment its walk (at most its speed along a path at
// least as long as the straight line) could bring it within the arrival
// distance. A view looking again, or a new destination, wakes it sooner.
void Pedestrian::Sleep() {
    const engine::NavAgent* agent = _agent.Get();
    if (agent == nullptr || _currentDestination.Get() == nullptr) {
        return;
    }
    if (_isInPause) {
        _sleepingInPause = true;
        return;
    }
    const float speed = agent->Speed();
    const float remaining = agent->RemainingDistance();
    if (!(speed > 0.0f)) {
        return;
    }
    const double walk = static_cast<double>(remaining - ArrivalDistance) / speed;
    _sleepUntil = _time->elapsed + walk - kWakeEarly;
}

// Its agent need not be stepped while it sleeps: it rests until the time
// the pedestrian could wake. A pause ends when the engine time read as a
// float reaches its end, which may be a little before the exact time: the
// agent is woken a little earlier still, and the pedestrian then simply
// sleeps the few frames left awake.
void Pedestrian::RestAgent() {
    engine::NavAgent* agent = _agent.Get();
    if (agent == nullptr) {
        return;
    }
    if (_sleepingInPause) {
        const double end = static_cast<double>(_endOfPause);
        agent->RestUntil(end - std::fabs(end) * kFloatTimeMargin - kWakeEarly);
    } else if (_sleepUntil > 0.0) {
        agent->RestUntil(_sleepUntil);
    }
}

bool Pedestrian::Watched() const {
    const engine::NavAgent* agent = _agent.Get();
    return agent == nullptr || agent->IsWatched();
}

void Pedestrian::GoToNextDestination() {
    Waypoint* waypoint = _currentDestination.Get();
    if (waypoint == nullptr) {
        return;
    }
    engine::Animator* animator = _animator.Get();
    // Only a pause sets the flag, and a pause of no length never does: most
    // departures find it down already, and setting it again changes nothing.
    if (animator != nullptr && _talking) {
        animator->SetBool(_talkingId, false);
        _talking = false;
    }
    const auto& items = waypoint->ItemsToDrop();
    if (!items.empty()) {
        const int index = Rand().Range(0, static_cast<int>(items.size()));
        engine::Transform* parent = _itemParent ? _itemParent.Get() : &GetTransform();
        const engine::Prefab& item = items[static_cast<std::size_t>(index)];
        PedestrianPool* pool = _pool.Get();
        _items.push_back(pool != nullptr
                             ? pool->TakeItem(item, *parent)
                             : PedestrianPool::Item{&GetScene().Instantiate(item, parent)});
        if (animator != nullptr && !_isCarrying) {
            animator->SetBool(_carryingId, true);
        }
        _isCarrying = true;
    }
    waypoint->OnLeavedByPedestrian.Invoke();
    Bulle* bulle = _bulle.Get();
    if (waypoint->IsShopExit() && _bulleManager != nullptr) {
        int multiplierIndex = 0;
        if (_bulleManager->CanDisplayBulle(this, multiplierIndex) && bulle != nullptr) {
            bulle->Display(multiplierIndex);
        }
    }
    Waypoint* next = waypoint->GetNextWaypoint(!_isCarrying);
    if (next == nullptr) {
        // The walk is over. A bubble still out frees its slot first.
        if (bulle != nullptr && bulle->IsVisible() && _bulleManager != nullptr) {
            _bulleManager->DeleteCurrentPedestrian();
        }
        EndWalk();
        return;
    }
    SetDestination(*next);
    if (next->IsShopEntry()) {
        if (Generator* shop = next->AssociatedShop()) {
            shop->RegisterCustomer(*this);
            _customerOf = shop;
        }
    }
}

void Pedestrian::EndWalk() {
    if (PedestrianPool* pool = _pool.Get()) {
        pool->GiveBack(*this);
        return;
    }
    GetScene().Destroy(GetGameObject());
}

void Pedestrian::ResetWalk() {
    if (Generator* shop = _customerOf.Get(); shop != nullptr && shop->Customer() == this) {
        shop->ClearCustomer();
    }
    _customerOf.Reset();
    if (_bulleManager != nullptr && _bulleManager->CurrentBulle() == this) {
        _bulleManager->DeleteCurrentPedestrian();
    }
    if (Bulle* bulle = _bulle.Get()) {
        bulle->Hide();
    }
    PedestrianPool* pool = _pool.Get();
    for (const PedestrianPool::Item& handed : _items) {
        if (engine::GameObject* item = handed.object.Get()) {
            if (pool != nullptr) {
                pool->GiveBackItem(handed);
            } else {
                GetScene().Destroy(*item);
            }
        }
    }
    _items.clear();
    if (engine::NavAgent* agent = _agent.Get()) {
        agent->ResetPath();
    }
    if (engine::Animator* animator = _animator.Get()) {
        animator->Rebind();
    }
    _currentDestination.Reset();
    _isInPause = false;
    _endOfPause = 0.0f;
    _isCarrying = false;
    _talking = false;  // the animator's own flags are at their defaults again
    _sleepUntil = 0.0;
    _sleepingInPause = false;
    _settled = false;
    _facedDirection = engine::Vector3{0.0f};
}

void Pedestrian::Park() {
    if (!_parking.Gathered()) {
        // What it carries is handed back, not its own; the hidden bubble is
        // off on its own and left as it is.
        const engine::Transform* hands = _itemParent.Get();
        _parking.Gather(GetGameObject(), this, hands != &GetTransform() ? hands : nullptr);
    }
    _parking.Park();
}

void Pedestrian::Unpark() {
    _parking.Unpark();
}

}  // namespace rue
