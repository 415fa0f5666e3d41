#include "game/Characters/Pedestrian.h"

#include <algorithm>

#include "engine/Animation/Animator.h"
#include "engine/Navigation/NavAgent.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"
#include "game/Characters/Bulle.h"
#include "game/DataAssets/BulleManager.h"
#include "game/Environment/Waypoint.h"
#include "game/Generators/Generator.h"

namespace rue {

Pedestrian::Pedestrian()
    : _talkingId(engine::Animator::StringToHash("IsTalking")),
      _carryingId(engine::Animator::StringToHash("IsCarrying")) {}

void Pedestrian::SetAgent(engine::NavAgent* agent) {
    _agent = agent;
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
    if (engine::NavAgent* agent = _agent.Get()) {
        agent->SetDestination(waypoint.GetTransform().Position());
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
    const float fraction = std::min(1.0f, DeltaTime() * _rotationSpeed);
    transform.SetRotation(engine::Slerp(transform.Rotation(), target, fraction));
}

void Pedestrian::Update() {
    Waypoint* destination = _currentDestination.Get();
    if (destination != nullptr && HasArrived()) {
        if (_isInPause && destination->RequireRotation()) {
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
                }
                destination->OnPedestrianPauseStarted.Invoke();
            }
        }
        if (Time() >= _endOfPause) {
            _isInPause = false;
            GoToNextDestination();
        }
    }
    if (!_isInPause) {
        const engine::NavAgent* agent = _agent.Get();
        const engine::Vector3 velocity = agent ? agent->Velocity() : engine::Vector3{0.0f};
        if (glm::dot(velocity, velocity) >= StillSquaredSpeed) {
            TurnTowards(engine::LookRotation(velocity));
        }
    }
}

void Pedestrian::GoToNextDestination() {
    Waypoint* waypoint = _currentDestination.Get();
    if (waypoint == nullptr) {
        return;
    }
    engine::Animator* animator = _animator.Get();
    if (animator != nullptr) {
        animator->SetBool(_talkingId, false);
    }
    const auto& items = waypoint->ItemsToDrop();
    if (!items.empty()) {
        const int index = Rand().Range(0, static_cast<int>(items.size()));
        engine::Transform* parent = _itemParent ? _itemParent.Get() : &GetTransform();
        GetScene().Instantiate(items[static_cast<std::size_t>(index)], parent);
        if (animator != nullptr) {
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
        GetScene().Destroy(GetGameObject());
        return;
    }
    SetDestination(*next);
    if (next->IsShopEntry()) {
        if (Generator* shop = next->AssociatedShop()) {
            shop->RegisterCustomer(*this);
        }
    }
}

}  // namespace rue
